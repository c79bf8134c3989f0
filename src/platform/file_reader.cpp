// One reader for every file the program reads: checked to be a regular file
// first, read up to a limit the caller sets.
#include "platform/file_reader.h"

#include <algorithm>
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

}  // namespace

FileRead read_regular_file(const std::string& path, std::size_t max_bytes, FileBytes& file) {
  file = FileBytes{};
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return FileRead::absent;
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  if (!stream) {
    file.cause = "cannot be opened";
    return FileRead::unreadable;
  }
  // One byte more than the file holds, to see it end (or go on).
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  const std::size_t first_piece =
      error ? later_piece : static_cast<std::size_t>(std::min<std::uintmax_t>(size, max_bytes)) + 1;
  read_pieces(stream, first_piece, max_bytes, file.bytes);
  const bool failed = std::ferror(stream) != 0;
  std::fclose(stream);
  if (failed) {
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
