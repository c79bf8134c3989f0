// The diagrams' fonts: without one nothing can be labelled, so the program
// stops before drawing any part of a diagram.
#include "control/diagram_fonts.h"

#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/fonts.h"
#include "platform/session.h"

namespace control {
namespace {

// The files matched but unusable, so that the stop line does not say
// "none found" of a broken one.
std::string invalid_files(const platform::FontRegistration& registration) {
  std::string named;
  for (const std::string& problem : registration.problems)
    named += (named.empty() ? "" : "; ") + problem;
  return named.empty() ? "" : " (invalid: " + named + ")";
}

}  // namespace

void register_diagram_fonts(DiagramFonts& fonts) {
  if (fonts.tried) return;
  fonts.tried = true;
  const platform::FontRegistration registration = platform::register_program_fonts();
  fonts.found = registration.count >= 0;
  if (!fonts.found) {
    fonts.missing_line = "vergo: no font file found: neither " +
                         std::string(platform::local_font_pattern) +
                         " in the current directory nor " + registration.pattern +
                         invalid_files(registration);
  }
}

void require_diagram_fonts(DiagramFonts& fonts, std::string_view goodbye_line) {
  register_diagram_fonts(fonts);
  if (fonts.found) return;
  platform::write_console_line(platform::ConsoleStream::output, goodbye_line);
  platform::write_console_line(platform::ConsoleStream::error, fonts.missing_line);
  platform::end_program(platform::status_code(platform::ExitStatus::failed));
}

}  // namespace control
