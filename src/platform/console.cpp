// Console output through one place, flushed at once: the fatal ends write
// their lines just before the process exits.
#include "platform/console.h"

#include <cstdio>

namespace platform {

void write_console(ConsoleStream stream, std::string_view text) {
  std::FILE* file = stream == ConsoleStream::output ? stdout : stderr;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fflush(file);
}

void write_console_line(ConsoleStream stream, std::string_view line) {
  std::FILE* file = stream == ConsoleStream::output ? stdout : stderr;
  std::fwrite(line.data(), 1, line.size(), file);
  std::fputc('\n', file);
  std::fflush(file);
}

}  // namespace platform
