// Folder entries through calls relative to the open folder, so that a name
// swapped in meanwhile cannot redirect a removal.
#include "platform/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool entry_status(int folder, const std::string& name, struct stat& info) {
  return fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

std::vector<std::string> names_in(int folder) {
  std::vector<std::string> names;
  // Opening "." anew gives the listing a read position of its own, and closedir then closes this
  // copy, not the caller's folder.
  const int copy = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = copy >= 0 ? fdopendir(copy) : nullptr;
  if (!listing) {
    // fdopendir takes over the descriptor only when it succeeds.
    if (copy >= 0) close(copy);
    return names;
  }
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(listing);
  return names;
}

void remove_files_and_folder(int folder, const std::string& name) {
  const int inner = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (inner < 0) return;
  struct stat info = {};
  const uid_t user = geteuid();
  if (fstat(inner, &info) == 0 && info.st_uid == user) {
    for (const std::string& entry : names_in(inner)) {
      // info held the folder's own status until here; entry_status must come first, as it refills
      // info for the tests after it.
      if (entry_status(inner, entry, info) && info.st_uid == user && !S_ISDIR(info.st_mode))
        unlinkat(inner, entry.c_str(), 0);
    }
  }
  close(inner);
  // AT_REMOVEDIR fails on a folder that still has entries, which is how one with files left in it
  // stays.
  unlinkat(folder, name.c_str(), AT_REMOVEDIR);
}

// Starting at position 0, rfind can match only there, so the rest of the name is not searched.
bool starts_with(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

}  // namespace platform
