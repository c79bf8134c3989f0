// The standard input in pieces until it ends or passes the limit.
#include "platform/standard_input.h"

#include <cstdio>

namespace platform {
namespace {

constexpr std::size_t piece = 64 * 1024;

}  // namespace

FileRead read_standard_input(std::size_t max_bytes, FileBytes& file) {
  file = FileBytes{};
  while (file.bytes.size() <= max_bytes) {
    const std::size_t had = file.bytes.size();
    file.bytes.resize(had + piece);
    const std::size_t got = std::fread(file.bytes.data() + had, 1, piece, stdin);
    file.bytes.resize(had + got);
    if (got < piece) break;
  }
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

}  // namespace platform
