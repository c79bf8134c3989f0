// Output files through the C library, so that every failure has its
// errno text for the one line the caller prints.
#include "platform/file_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

bool fail(std::string& error, const std::string& path) {
  error = path + ": " + std::strerror(errno);
  return false;
}

}  // namespace

bool check_output_folder(const std::string& folder, std::string& error) {
  struct stat info = {};
  if (stat(folder.c_str(), &info) != 0) return fail(error, folder);
  if (!S_ISDIR(info.st_mode)) {
    error = folder + ": not a folder";
    return false;
  }
  // Permission bits do not tell for root or a read-only file system: try.
  std::string probe = folder + "/.vergo-probe-XXXXXX";
  const int fd = mkstemp(probe.data());
  if (fd < 0) {
    error = folder + ": no file can be written there (" + std::strerror(errno) + ")";
    return false;
  }
  close(fd);
  unlink(probe.c_str());
  return true;
}

bool write_file(const std::string& path, std::string_view bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return fail(error, path);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int saved = errno;
  if (std::fclose(file) != 0 || !written) {
    if (!written) errno = saved;
    return fail(error, path);
  }
  return true;
}

bool can_replace(const std::string& path, std::string& error) {
  struct stat info = {};
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT || fail(error, path);
  if (S_ISDIR(info.st_mode)) {
    error = path + ": a folder is in the way";
    return false;
  }
  return true;
}

bool rename_file(const std::string& from, const std::string& to, std::string& error) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return fail(error, to);
  return true;
}

void remove_file(const std::string& path) { std::remove(path.c_str()); }

}  // namespace platform
