// The font listing: the same registration the program's start-up makes,
// printed, so a user can see which fonts the diagrams will find.
#include "control/font_listing.h"

#include <cstdio>

#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/font_registry.h"
#include "platform/fonts.h"

namespace control {
namespace {

// Typeface names are bytes of the font's own code page: show them, but
// never pass control characters to the terminal.
std::string printable(const std::string& text) {
  std::string shown;
  for (char c : text) shown.push_back(static_cast<unsigned char>(c) < 32 ? '?' : c);
  return shown;
}

void print_font(const platform::RegisteredFont& entry) {
  const platform::RasterFont& font = entry.font;
  char line[160];
  std::snprintf(line, sizeof line, "%-16s %-20s height %3d  width %3d  characters %3d-%3d",
                printable(entry.file_name).c_str(), printable(font.typeface).c_str(),
                font.pixel_height, font.average_width, font.first_char, font.last_char);
  platform::write_console_line(platform::ConsoleStream::output, line);
}

}  // namespace

int run_list_fonts_command(const std::string& pattern) {
  const platform::FontRegistration found = platform::register_program_fonts(pattern);
  for (const std::string& problem : found.problems) {
    platform::write_console_line(platform::ConsoleStream::error,
                                 "vergo: " + problem + " (skipped)");
  }
  if (found.count < 0) {
    platform::write_console_line(platform::ConsoleStream::error,
                                 "vergo: no fonts found by the pattern " + found.pattern);
    return platform::status_code(platform::ExitStatus::failed);
  }
  for (const platform::RegisteredFont& font : platform::registered_fonts()) print_font(font);
  return platform::status_code(platform::ExitStatus::done);
}

}  // namespace control
