// The diagrams' fonts: without one nothing can be labelled, so the program
// stops before drawing any part of a diagram.
#include "control/diagram_fonts.h"

#include "platform/console.h"
#include "platform/fonts.h"
#include "platform/session.h"

namespace control {
namespace {

constexpr int status_no_fonts = 1;

}  // namespace

void register_diagram_fonts(DiagramFonts& fonts) {
  if (fonts.tried) return;
  fonts.tried = true;
  const platform::FontRegistration registration = platform::register_program_fonts();
  fonts.found = registration.count >= 0;
  if (!fonts.found) {
    fonts.missing_line = "vergo: no font file found: neither " +
                         std::string(platform::local_font_pattern) +
                         " in the current directory nor " + registration.pattern;
  }
}

void require_diagram_fonts(DiagramFonts& fonts) {
  register_diagram_fonts(fonts);
  if (fonts.found) return;
  platform::write_console_line(platform::ConsoleStream::output, platform::goodbye_line);
  platform::write_console_line(platform::ConsoleStream::error, fonts.missing_line);
  platform::end_program(status_no_fonts);
}

}  // namespace control
