// The set folder through calls relative to the open folder, never following
// a link at a name of its own: someone who can write to the folder may have
// planted anything at any name. What a run recognises as its own is a name
// of its reserved forms that it (the same user) owns; everything else in
// the folder is left alone.
//
// Sections: names and small helpers; the lock and the leftovers; staging;
// publishing the set.
#include "platform/set_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/folder_entries.h"
#include "platform/name_exchange.h"
#include "platform/plain_set.h"

namespace platform {
namespace {

constexpr const char* set_name = ".vergo-set";
constexpr const char* lock_name = ".vergo-lock";
constexpr const char* stage_prefix = ".vergo-stage-";
constexpr const char* link_prefix = ".vergo-link-";
constexpr const char* probe_name = "vergo-probe";     // its temporary: .vergo-probe.RANDOM.tmp
constexpr const char* probe_prefix = ".vergo-probe.";
constexpr int name_attempts = 16;
constexpr int lock_attempts = 3;    // the lock file replaced under us that often: give up
constexpr mode_t folder_mode = 0777;  // less the user's umask, like the files
constexpr mode_t file_mode = 0666;

bool fail(std::string& error, const std::string& shown) {
  error = file_error(shown, errno);
  return false;
}

std::string shown(const SetFolder& set, const std::string& name) { return set.path + "/" + name; }

std::string link_target(const std::string& name) { return std::string(set_name) + "/" + name; }

bool is_our_link(int folder, const std::string& name) {
  char target[PATH_MAX];
  const ssize_t length = readlinkat(folder, name.c_str(), target, sizeof target);
  return length > 0 && std::string(target, static_cast<std::size_t>(length)) == link_target(name);
}

}  // namespace

bool check_output_folder(const std::string& folder, std::string& error) {
  struct stat info = {};
  if (stat(folder.c_str(), &info) != 0) return fail(error, folder);
  if (!S_ISDIR(info.st_mode)) {
    error = folder + ": not a folder";
    return false;
  }
  // Permission bits do not tell for root or a read-only file system: begin
  // a file there as every file is begun, and leave it unfinished.
  NewFile probe;
  const std::string shown = folder + "/" + probe_name;
  std::string cause;
  if (!begin_file(probe, shown, cause)) {
    // The writer's line is "shown: cause"; the folder is what the user named.
    error = folder + ": no file can be written there (" + cause.substr(shown.size() + 2) + ")";
    return false;
  }
  abandon_file(probe);
  return true;
}

namespace {

// The lock file: made new, or one that a killed run left (a plain file, as
// nothing else is opened). A lock taken on a file that was replaced in the
// meantime would guard nothing, so the name must still be that file.
LockResult take_lock(SetFolder& set, std::string& error) {
  const std::string lock_path = shown(set, lock_name);
  for (int attempt = 0; attempt < lock_attempts; ++attempt) {
    // Read-only is enough for flock, so a lock left by a colleague's killed
    // run in a shared folder can be taken too.
    int fd = openat(set.folder, lock_name, O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    file_mode);
    if (fd < 0 && errno == EEXIST) {
      struct stat info = {};
      if (entry_status(set.folder, lock_name, info) && !S_ISREG(info.st_mode)) {
        error = lock_path + ": not a lock file of vergo's; remove it to write the set here";
        return LockResult::failed;
      }
      fd = openat(set.folder, lock_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }
    if (fd < 0) {
      fail(error, lock_path);
      return LockResult::failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool busy = errno == EWOULDBLOCK;
      fail(error, lock_path);
      close(fd);
      if (busy) error = set.path + ": another vergo run is writing a set into this folder";
      return busy ? LockResult::busy : LockResult::failed;
    }
    struct stat held = {}, named = {};
    if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && entry_status(set.folder, lock_name, named) &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      set.lock = fd;
      return LockResult::locked;
    }
    close(fd);
  }
  error = lock_path + ": replaced while it was being locked";
  return LockResult::failed;
}

// What a killed run of this user left: its staging folders, its temporary
// links, its probes. Nothing is running there now: the lock is held.
void remove_leftovers(const SetFolder& set) {
  const uid_t user = geteuid();
  for (const std::string& name : names_in(set.folder)) {
    struct stat info = {};
    if (!entry_status(set.folder, name, info) || info.st_uid != user) continue;
    if (starts_with(name, stage_prefix) && S_ISDIR(info.st_mode)) {
      remove_files_and_folder(set.folder, name);
    } else if ((starts_with(name, link_prefix) && S_ISLNK(info.st_mode)) ||
               (starts_with(name, probe_prefix) && S_ISREG(info.st_mode) && info.st_size == 0)) {
      unlinkat(set.folder, name.c_str(), 0);
    }
  }
}

}  // namespace

LockResult lock_set_folder(SetFolder& set, const std::string& path, std::string& error) {
  set.path = path;
  set.folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (set.folder < 0) {
    fail(error, path);
    return LockResult::failed;
  }
  const LockResult result = take_lock(set, error);
  if (result != LockResult::locked) {
    close(set.folder);
    set.folder = -1;
    return result;
  }
  if (!finish_plain_set(set, error)) {
    unlock_set_folder(set);
    return LockResult::failed;
  }
  remove_leftovers(set);
  return result;
}

bool names_free(const SetFolder& set, const std::vector<std::string>& names, std::string& error) {
  for (const std::string& name : names) {
    struct stat info = {};
    if (entry_status(set.folder, name, info) && S_ISDIR(info.st_mode)) {
      error = shown(set, name) + ": a folder is in the way";
      return false;
    }
  }
  return true;
}

bool begin_stage(SetFolder& set, std::string& error) {
  for (int attempt = 0; attempt < name_attempts; ++attempt) {
    const std::string name = random_name(stage_prefix);
    if (mkdirat(set.folder, name.c_str(), folder_mode) != 0) {
      if (errno == EEXIST) continue;
      return fail(error, shown(set, name));
    }
    set.stage_name = name;
    set.stage = openat(set.folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return set.stage >= 0 || fail(error, shown(set, name));
  }
  return fail(error, set.path);
}

bool begin_set_file(SetFolder& set, NewFile& file, const std::string& name, std::string& error) {
  return begin_file_in(file, set.stage, shown(set, name), name, error);
}

bool write_set_file(SetFolder& set, const std::string& name, std::string_view bytes,
                    std::string& error) {
  NewFile file;
  if (!begin_set_file(set, file, name, error)) return false;
  if (!write_bytes(file, bytes, error)) {
    abandon_file(file);
    return false;
  }
  return commit_file(file, error);
}

namespace {

enum class LinkPlaced { placed, no_links, failed };

// The visible name becomes the link into the set folder, unless it is one
// already. Made under a temporary name first, then renamed over whatever
// stands at the name (a link there is replaced, not followed).
LinkPlaced place_link(const SetFolder& set, const std::string& name, std::string& error) {
  if (is_our_link(set.folder, name)) return LinkPlaced::placed;
  for (int attempt = 0; attempt < name_attempts; ++attempt) {
    const std::string temporary = random_name(link_prefix);
    if (symlinkat(link_target(name).c_str(), set.folder, temporary.c_str()) != 0) {
      if (errno == EEXIST) continue;
      // A fresh name in a folder that took the lock file: only a file
      // system without links (FAT, exFAT) refuses it.
      if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) return LinkPlaced::no_links;
      fail(error, shown(set, name));
      return LinkPlaced::failed;
    }
    if (renameat(set.folder, temporary.c_str(), set.folder, name.c_str()) == 0)
      return LinkPlaced::placed;
    fail(error, shown(set, name));
    unlinkat(set.folder, temporary.c_str(), 0);
    return LinkPlaced::failed;
  }
  fail(error, shown(set, name));
  return LinkPlaced::failed;
}

// The staged folder becomes .vergo-set in one step; the old set is left
// at the staging name. A file system without the exchange gets two renames,
// between which the names lead nowhere.
bool exchange_sets(SetFolder& set, std::string& error) {
  struct stat info = {};
  if (!entry_status(set.folder, set_name, info)) {
    if (renameat(set.folder, set.stage_name.c_str(), set.folder, set_name) != 0)
      return fail(error, shown(set, set_name));
    set.stage_name.clear();
    return true;
  }
  if (exchange_names(set.folder, set.stage_name.c_str(), set_name)) return true;
  if (errno != EINVAL && errno != ENOSYS) return fail(error, shown(set, set_name));
  const std::string old_name = random_name(stage_prefix);
  if (renameat(set.folder, set_name, set.folder, old_name.c_str()) != 0 ||
      renameat(set.folder, set.stage_name.c_str(), set.folder, set_name) != 0)
    return fail(error, shown(set, set_name));
  set.stage_name = old_name;
  return true;
}

// The links this run placed for names the old set does not have, after a
// failure: they would lead nowhere.
void remove_dangling_links(const SetFolder& set) {
  struct stat info = {};
  for (const std::string& name : names_in(set.folder)) {
    if (is_our_link(set.folder, name) && fstatat(set.folder, name.c_str(), &info, 0) != 0)
      unlinkat(set.folder, name.c_str(), 0);
  }
}

void remove_other_links(const SetFolder& set, const std::vector<std::string>& names) {
  for (const std::string& name : names_in(set.folder)) {
    if (std::find(names.begin(), names.end(), name) == names.end() && is_our_link(set.folder, name))
      unlinkat(set.folder, name.c_str(), 0);
  }
}

}  // namespace

bool publish_set(SetFolder& set, const std::vector<std::string>& names, std::string& error) {
  if (fsync(set.stage) != 0 && errno != EINVAL) return fail(error, set.path);
  for (const std::string& name : names) {
    const LinkPlaced placed = place_link(set, name, error);
    // The first link is the one refused: no link of this run stands yet.
    if (placed == LinkPlaced::no_links) return publish_plain_set(set, names, error);
    if (placed == LinkPlaced::failed) {
      remove_dangling_links(set);
      return false;
    }
  }
  close(set.stage);
  set.stage = -1;
  if (!exchange_sets(set, error)) return false;
  if (fsync(set.folder) != 0 && errno != EINVAL) return fail(error, set.path);
  remove_other_links(set, names);
  discard_stage(set);  // now the old set
  return true;
}

void discard_stage(SetFolder& set) {
  if (set.stage >= 0) close(set.stage);
  set.stage = -1;
  if (set.stage_name.empty()) return;
  struct stat info = {};
  const bool there = entry_status(set.folder, set.stage_name, info);
  if (there && S_ISDIR(info.st_mode)) {
    remove_files_and_folder(set.folder, set.stage_name);
  } else if (there && info.st_uid == geteuid()) {
    unlinkat(set.folder, set.stage_name.c_str(), 0);  // a file of ours that stood at .vergo-set
  }
  set.stage_name.clear();
}

void unlock_set_folder(SetFolder& set) {
  struct stat held = {}, named = {};
  if (set.lock >= 0 && fstat(set.lock, &held) == 0 && entry_status(set.folder, lock_name, named) &&
      held.st_ino == named.st_ino && held.st_dev == named.st_dev)
    unlinkat(set.folder, lock_name, 0);
  if (set.lock >= 0) close(set.lock);
  if (set.folder >= 0) close(set.folder);
  set.lock = set.folder = -1;
}

}  // namespace platform
