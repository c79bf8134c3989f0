// The console: the lines the program writes to the standard output or the
// error output, for fatal ends and for the command-line commands.
#pragma once

#include <string_view>

namespace platform {

enum class ConsoleStream { output, error };

// The line on the standard output when the program must stop for want of
// its settings file or fonts.
constexpr std::string_view goodbye_line = "    Don't want  to  work  now!   Good  bay!";

// Writes the text as it stands and flushes it, so it is out before the
// program ends.
void write_console(ConsoleStream stream, std::string_view text);
// The same with a line end added.
void write_console_line(ConsoleStream stream, std::string_view line);

}  // namespace platform
