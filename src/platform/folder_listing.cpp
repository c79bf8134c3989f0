// Through the system calls, each failure with its errno text.
#include "platform/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/file_writer.h"

namespace platform {

bool make_folder(const std::string& folder, std::string& error) {
  // The user's umask narrows the mode, as for any folder a tool makes.
  if (mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) return true;
  error = file_error(folder, errno);
  return false;
}

bool folder_names(const std::string& folder, std::vector<std::string>& names, std::string& error) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    error = file_error(folder, errno);
    return false;
  }
  names.clear();
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return true;
}

}  // namespace platform
