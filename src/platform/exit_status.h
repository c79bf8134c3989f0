// The program's exit statuses, one list for every command and backend, so
// that a script can tell the causes apart; --help, the man page and the
// README list the same numbers.
#pragma once

namespace platform {

enum class ExitStatus : int {
  done = 0,
  failed = 1,             // no display, a refused problem, no settings, a file not written
  bad_command_line = 2,   // also an output folder that is missing or takes no files
  script_ended = 3,       // the headless key script (or the page's keyboard) is used up
  screenshot_failed = 4,  // a shot: or --screenshot picture could not be written
  output_failed = 5,      // the standard output could not be written
  folder_busy = 6,        // another vergo run is writing the variants' folder
};

constexpr int status_code(ExitStatus status) { return static_cast<int>(status); }

}  // namespace platform
