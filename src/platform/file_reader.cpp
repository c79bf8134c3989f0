// One reader for every file the program reads: checked to be a regular file
// first, read in chunks up to a limit the caller sets.
#include "platform/file_reader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {

FileRead read_regular_file(const std::string& path, std::size_t max_bytes, FileBytes& file) {
  file = FileBytes{};
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return FileRead::absent;
  std::ifstream stream(path, std::ios::in | std::ios::binary);
  if (!stream.is_open()) {
    file.cause = "cannot be opened";
    return FileRead::unreadable;
  }
  // Room for the whole file as it is now, so that its bytes are copied once.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error) file.bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, max_bytes)) + 1);
  char chunk[4096];
  while (file.bytes.size() <= max_bytes) {
    stream.read(chunk, sizeof chunk);
    if (stream.gcount() <= 0) break;
    file.bytes.append(chunk, static_cast<std::size_t>(stream.gcount()));
  }
  if (stream.bad()) {
    file.cause = "cannot be read";
    return FileRead::unreadable;
  }
  if (file.bytes.size() > max_bytes) {
    file.bytes.resize(max_bytes);
    file.longer = true;
  }
  return FileRead::read;
}

}  // namespace platform
