// Console output through one place, flushed at once: the fatal ends write
// their lines just before the process exits. The first failure of the
// standard output is kept for finish_output, as careful tools check the
// last flush and close of their output before they report success.
#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/exit_status.h"

namespace platform {
namespace {

struct OutputState {
  bool closed_at_start = false;
  int lost = 0;  // errno of the first failed write, 0 while none failed
};

OutputState the_output;

void note_loss(int error_number) {
  if (the_output.lost == 0) the_output.lost = error_number;
}

std::FILE* stream_file(ConsoleStream stream) {
  return stream == ConsoleStream::output ? stdout : stderr;
}

void write_text(ConsoleStream stream, std::string_view text, bool line_end) {
  if (stream == ConsoleStream::output && the_output.closed_at_start) {
    note_loss(EBADF);
    return;
  }
  std::FILE* file = stream_file(stream);
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                       (!line_end || std::fputc('\n', file) != EOF);
  const bool flushed = std::fflush(file) == 0;
  // Nothing can be said about a lost error output: it is where it would go.
  if (stream == ConsoleStream::output && (!written || !flushed)) note_loss(errno);
}

}  // namespace

void guard_standard_streams() {
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    const int null = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != descriptor) {
      dup2(null, descriptor);
      close(null);
    }
    if (descriptor == STDOUT_FILENO) the_output.closed_at_start = true;
  }
}

void write_console(ConsoleStream stream, std::string_view text) { write_text(stream, text, false); }

void write_console_line(ConsoleStream stream, std::string_view line) {
  write_text(stream, line, true);
}

int finish_output(int status) {
  if (std::fflush(stdout) != 0) note_loss(errno);
  if (std::fclose(stdout) != 0) note_loss(errno);
  if (the_output.lost == 0) return status;
  const std::string line =
      std::string("vergo: cannot write standard output: ") + std::strerror(the_output.lost) + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  return status != 0 ? status : status_code(ExitStatus::output_failed);
}

}  // namespace platform
