// The browser build writes no files of the user's: the figures and the class
// sets need the document module and a folder, which the page has neither
// of, so both are refused with the program's usual one line. Leaving their
// code out keeps the page small.
#include "control/figure_files.h"
#include "control/variants_command.h"
#include "platform/console.h"
#include "platform/exit_status.h"

namespace control {

bool figure_bytes(const drawing::FigureLayout&, FigureFormat, std::string&, std::string& error) {
  error = "only the native program draws figures";
  return false;
}

bool write_figures(const analysis::ExactBeam&, const std::vector<std::string>& paths,
                   const drawing::FigureStyle&, std::string& error) {
  error = paths.front() + ": only the native program draws figures";
  return false;
}

int run_variants_command(const std::vector<std::string>&) {
  platform::write_console_line(platform::ConsoleStream::error,
                               "vergo variants: only the native program writes class sets");
  return platform::status_code(platform::ExitStatus::failed);
}

}  // namespace control
