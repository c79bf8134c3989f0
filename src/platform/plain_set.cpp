// The plain set's two records, small text files in the folder of one name
// a line, alike: the staging folder, then the set's visible names.
// .vergo-pending, written before the first file moves, is the set being
// moved in; renamed over .vergo-names, the set that stands, it ends a move.
#include "platform/plain_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_writer.h"
#include "platform/folder_entries.h"

namespace platform {
namespace {

constexpr const char* names_record = ".vergo-names";
constexpr const char* pending_record = ".vergo-pending";
constexpr std::size_t record_limit = 1 << 16;  // 1003 names of a set of 500 take 17 KiB

std::string shown(const SetFolder& set, const std::string& name) { return set.path + "/" + name; }

bool fail(std::string& error, const std::string& shown_name) {
  error = file_error(shown_name, errno);
  return false;
}

// A plain name in the folder itself: a record planted with "../x" or "a/b"
// in it names nothing the run would touch.
bool plain_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The record's lines; none when it is absent or not a regular file of ours
// (nothing else at the name is opened for reading: a FIFO would block).
std::vector<std::string> read_record(int folder, const char* name) {
  std::vector<std::string> lines;
  const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return lines;
  struct stat info = {};
  std::string text;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
      static_cast<std::size_t>(info.st_size) <= record_limit) {
    text.resize(static_cast<std::size_t>(info.st_size));
    const ssize_t got = read(fd, text.data(), text.size());
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  close(fd);
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = text.substr(start, end - start);
    if (plain_name(line)) lines.push_back(line);
  }
  return lines;
}

bool write_record(const SetFolder& set, const char* name, const std::vector<std::string>& lines,
                  std::string& error) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  NewFile file;
  if (!begin_file_in(file, set.folder, shown(set, name), name, error)) return false;
  if (!write_bytes(file, text, error)) {
    abandon_file(file);
    return false;
  }
  return commit_file(file, error);
}

bool sync_folder(const SetFolder& set, std::string& error) {
  return fsync(set.folder) == 0 || errno == EINVAL || fail(error, set.path);
}

// Every staged file still in the staging folder moved over its name (a
// kill before its turn leaves it there whole for the next run).
bool move_files(const SetFolder& set, const std::string& stage_name,
                const std::vector<std::string>& names, std::string& error) {
  const int stage = openat(set.folder, stage_name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (stage < 0) return errno == ENOENT || fail(error, shown(set, stage_name));
  struct stat info = {};
  bool moved = fstat(stage, &info) == 0 && info.st_uid == geteuid();
  if (!moved) error = shown(set, stage_name) + ": not a staging folder of this user's";
  for (std::size_t i = 0; moved && i < names.size(); ++i) {
    const std::string& name = names[i];
    if (entry_status(stage, name, info) && S_ISREG(info.st_mode) &&
        renameat(stage, name.c_str(), set.folder, name.c_str()) != 0)
      moved = fail(error, shown(set, name));
  }
  close(stage);
  return moved;
}

// The names only the set being replaced had, when they are still its
// files: plain files of this user. Anything else there is someone's own.
void remove_old_names(const SetFolder& set, const std::vector<std::string>& names) {
  std::vector<std::string> old = read_record(set.folder, names_record);
  if (!old.empty()) old.erase(old.begin());  // the staging folder it came from
  for (const std::string& name : old) {
    struct stat info = {};
    if (std::find(names.begin(), names.end(), name) == names.end() &&
        entry_status(set.folder, name, info) && S_ISREG(info.st_mode) && info.st_uid == geteuid())
      unlinkat(set.folder, name.c_str(), 0);
  }
}

// The move the pending record describes, to its end.
bool complete_move(const SetFolder& set, const std::string& stage_name,
                   const std::vector<std::string>& names, std::string& error) {
  if (!move_files(set, stage_name, names, error) || !sync_folder(set, error)) return false;
  remove_old_names(set, names);
  if (renameat(set.folder, pending_record, set.folder, names_record) != 0)
    return fail(error, shown(set, names_record));
  if (!sync_folder(set, error)) return false;
  remove_files_and_folder(set.folder, stage_name);
  return true;
}

}  // namespace

bool publish_plain_set(SetFolder& set, const std::vector<std::string>& names, std::string& error) {
  std::vector<std::string> pending = {set.stage_name};
  pending.insert(pending.end(), names.begin(), names.end());
  if (!write_record(set, pending_record, pending, error)) return false;
  // From here the staged files belong to the pending move: a failure leaves
  // them for the next run to finish, never to be discarded half moved.
  close(set.stage);
  set.stage = -1;
  const std::string stage_name = set.stage_name;
  set.stage_name.clear();
  return complete_move(set, stage_name, names, error);
}

bool finish_plain_set(const SetFolder& set, std::string& error) {
  // The temporary of a pending record a kill cut short: no move had begun.
  const std::string temporary_prefix = std::string(".") + pending_record + ".";
  for (const std::string& name : names_in(set.folder)) {
    struct stat info = {};
    if (starts_with(name, temporary_prefix.c_str()) && entry_status(set.folder, name, info) &&
        S_ISREG(info.st_mode) && info.st_uid == geteuid())
      unlinkat(set.folder, name.c_str(), 0);
  }
  std::vector<std::string> pending = read_record(set.folder, pending_record);
  if (pending.empty()) return true;
  const std::string stage_name = pending.front();
  pending.erase(pending.begin());
  return complete_move(set, stage_name, pending, error);
}

}  // namespace platform
