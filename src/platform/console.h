// The console: the lines the program writes to the standard output or the
// error output, for fatal ends and for the command-line commands. A write
// to the standard output that is lost (a full disk, a closed stream) turns
// the program's exit status into a failure when it ends.
#pragma once

#include <string_view>

namespace platform {

enum class ConsoleStream { output, error };

// The line on the standard output when the program must stop for want of
// its settings file or fonts.
constexpr std::string_view goodbye_line = "    Don't want  to  work  now!   Good  bay!";

// Called first in main: a standard stream that was closed gets /dev/null
// under its number, so that no file the program opens can take it (and
// receive its output); writing to a closed standard output still fails.
void guard_standard_streams();

// Writes the text as it stands and flushes it, so it is out before the
// program ends.
void write_console(ConsoleStream stream, std::string_view text);
// The same with a line end added.
void write_console_line(ConsoleStream stream, std::string_view line);

// Flushes and closes the standard output. Returns status, or the status of
// a lost standard output (ExitStatus::output_failed) when status is 0 and
// anything written to it was lost; a loss is said in one line on the error
// output ("vergo: cannot write standard output: No space left on device").
int finish_output(int status);

}  // namespace platform
