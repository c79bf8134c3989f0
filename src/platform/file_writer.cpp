// Output files through the system calls themselves, relative to an open
// folder, so that each step has its errno for the one line the caller
// prints and no step can be redirected by a name swapped in between.
#include "platform/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

constexpr int name_attempts = 16;         // random names tried before giving up
constexpr std::size_t random_length = 8;  // 36^8: guessing is hopeless
constexpr std::size_t kept_name = 64;     // of the final name, so the temporary's fits NAME_MAX
constexpr mode_t file_mode = 0666;        // less the user's umask

bool fail(std::string& error, const std::string& shown, int error_number) {
  error = file_error(shown, error_number);
  return false;
}

std::string temporary_for(const std::string& name) {
  return random_name("." + name.substr(0, kept_name) + ".") + ".tmp";
}

// Some file systems cannot sync a folder; the rename is then as durable as they make it.
bool sync_folder(int folder) { return fsync(folder) == 0 || errno == EINVAL; }

void close_folder(NewFile& file) {
  if (file.owns_folder && file.folder >= 0) close(file.folder);
  file.folder = -1;
  file.owns_folder = false;
}

}  // namespace

std::string file_error(const std::string& shown, int error_number) {
  return shown + ": " + std::strerror(error_number);
}

std::string random_name(std::string_view prefix) {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[random_length] = {};
  if (getentropy(bytes, sizeof bytes) != 0) {
    // Never reached on Linux; the exclusive create still refuses a planted name.
    for (std::size_t i = 0; i < random_length; ++i)
      bytes[i] = static_cast<unsigned char>(getpid() >> i ^ i * 37);
  }
  std::string name(prefix);
  for (unsigned char b : bytes) name += letters[b % (sizeof letters - 1)];
  return name;
}

bool begin_file_in(NewFile& file, int folder, const std::string& shown, const std::string& name,
                   std::string& error) {
  file.folder = folder;
  file.shown_path = shown;
  file.name = name;
  for (int attempt = 0; attempt < name_attempts; ++attempt) {
    file.temporary = temporary_for(name);
    file.descriptor = openat(folder, file.temporary.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, file_mode);
    if (file.descriptor >= 0) return true;
    if (errno != EEXIST) break;
  }
  const int cause = errno;
  close_folder(file);
  return fail(error, file.shown_path, cause);
}

bool begin_file(NewFile& file, const std::string& path, std::string& error) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return fail(error, path, EISDIR);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return fail(error, path, errno);
  if (!begin_file_in(file, descriptor, path, name, error)) {
    close(descriptor);
    return false;
  }
  file.owns_folder = true;
  return true;
}

bool write_bytes(NewFile& file, std::string_view bytes, std::string& error) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return fail(error, file.shown_path, written < 0 ? errno : ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool commit_file(NewFile& file, std::string& error) {
  const bool sync = file.durability == Durability::synced;
  const bool synced = !sync || fsync(file.descriptor) == 0;
  int cause = errno;
  const bool closed = close(file.descriptor) == 0;
  if (synced && !closed) cause = errno;
  file.descriptor = -1;
  // rename replaces whatever stands at the name, a link included, and
  // never follows it.
  if (synced && closed &&
      renameat(file.folder, file.temporary.c_str(), file.folder, file.name.c_str()) == 0) {
    const bool durable = !sync || sync_folder(file.folder);
    cause = errno;
    close_folder(file);
    return durable || fail(error, file.shown_path, cause);
  }
  if (synced && closed) cause = errno;
  abandon_file(file);
  return fail(error, file.shown_path, cause);
}

void abandon_file(NewFile& file) {
  if (file.descriptor >= 0) close(file.descriptor);
  file.descriptor = -1;
  if (file.folder >= 0 && !file.temporary.empty()) unlinkat(file.folder, file.temporary.c_str(), 0);
  close_folder(file);
}

bool write_file(const std::string& path, std::string_view bytes, std::string& error,
                Durability durability) {
  NewFile file;
  if (!begin_file(file, path, error)) return false;
  file.durability = durability;
  if (!write_bytes(file, bytes, error)) {
    abandon_file(file);
    return false;
  }
  return commit_file(file, error);
}

}  // namespace platform
