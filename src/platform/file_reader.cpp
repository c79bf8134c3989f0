// One reader for every file the program reads: checked to be a regular file
// first, read up to a limit the caller sets.
#include "platform/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

constexpr std::size_t later_piece = 64 * 1024;

// Reads the rest of the stream onto bytes until it ends or passes max_bytes;
// the first piece is the size the file had, so that a file that stays so is
// read in one piece with its bytes copied once.
void read_pieces(std::FILE* stream, std::size_t first_piece, std::size_t max_bytes,
                 std::string& bytes) {
  std::size_t piece = first_piece;
  while (bytes.size() <= max_bytes) {
    const std::size_t had = bytes.size();
    bytes.resize(had + piece);
    const std::size_t got = std::fread(bytes.data() + had, 1, piece, stream);
    bytes.resize(had + got);
    if (got < piece) return;
    piece = later_piece;
  }
}

// What stands at a path that is no regular file, for the cause.
std::string kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

FileRead not_regular(mode_t mode, FileBytes& file) {
  file.cause = "is " + kind_of(mode) + ", not a file";
  return FileRead::not_regular;
}

FileRead unreadable(const char* what, int error, FileBytes& file) {
  file.cause = std::string(what) + " (" + std::strerror(error) + ")";
  return FileRead::unreadable;
}

}  // namespace

FileRead read_regular_file(const std::string& path, std::size_t max_bytes, FileBytes& file) {
  file = FileBytes{};
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return FileRead::absent;
    return unreadable("cannot be opened", errno, file);
  }
  if (!S_ISREG(before.st_mode)) return not_regular(before.st_mode, file);
  // Non-blocking, so that a pipe put there since the check cannot hold the
  // open; fstat then tells what was opened.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return unreadable("cannot be opened", errno, file);
  struct stat opened {};
  if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(descriptor);
    return not_regular(opened.st_mode, file);
  }
  std::FILE* stream = ::fdopen(descriptor, "rb");
  if (!stream) {
    const int error = errno;
    ::close(descriptor);
    return unreadable("cannot be opened", error, file);
  }
  // One byte more than the file holds, to see it end (or go on).
  const auto size = static_cast<std::uintmax_t>(opened.st_size);
  const std::size_t first_piece =
      static_cast<std::size_t>(std::min<std::uintmax_t>(size, max_bytes)) + 1;
  read_pieces(stream, first_piece, max_bytes, file.bytes);
  const int read_error = std::ferror(stream) ? errno : 0;
  std::fclose(stream);
  if (read_error != 0) return unreadable("cannot be read", read_error, file);
  if (file.bytes.size() > max_bytes) {
    file.bytes.resize(max_bytes);
    file.longer = true;
  }
  return FileRead::read;
}

FileRead read_standard_input(std::size_t max_bytes, FileBytes& file) {
  file = FileBytes{};
  read_pieces(stdin, later_piece, max_bytes, file.bytes);
  if (std::ferror(stdin)) {
    file.cause = "cannot be read";
    return FileRead::unreadable;
  }
  if (file.bytes.size() > max_bytes) {
    file.bytes.resize(max_bytes);
    file.longer = true;
  }
  return FileRead::read;
}

bool regular_file_holds(const std::string& path, std::string_view bytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  if (!stream) return false;
  char piece[16 * 1024];
  bool same = true;
  for (;;) {
    const std::size_t got = std::fread(piece, 1, sizeof piece, stream);
    same = got <= bytes.size() && (got == 0 || std::memcmp(piece, bytes.data(), got) == 0);
    bytes.remove_prefix(same ? got : 0);
    if (!same || got < sizeof piece) break;
  }
  same = same && bytes.empty() && !std::ferror(stream);
  std::fclose(stream);
  return same;
}

}  // namespace platform
