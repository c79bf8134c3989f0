// `vergo --list-fonts [PATTERN]`: one line per font register_fonts would
// register, so a user can see which fonts the diagrams will find; files it
// would pass over are named on the error output with the cause.
#include "platform/font_listing.h"

#include "platform/console.h"
#include "platform/exit_status.h"

#include <cstdio>

#include "platform/font_registry.h"
#include "platform/fonts.h"

namespace platform {

namespace {

// Typeface names are bytes of the font's own code page: show them, but
// never pass control characters to the terminal.
std::string printable(const std::string& text) {
  std::string shown;
  for (char c : text) shown.push_back(static_cast<unsigned char>(c) < 32 ? '?' : c);
  return shown;
}

void print_font(const RegisteredFont& entry) {
  const RasterFont& font = entry.font;
  char line[160];
  std::snprintf(line, sizeof line, "%-16s %-20s height %3d  width %3d  characters %3d-%3d",
                printable(entry.file_name).c_str(), printable(font.typeface).c_str(),
                font.pixel_height, font.average_width, font.first_char, font.last_char);
  write_console_line(ConsoleStream::output, line);
}

}  // namespace

int run_list_fonts_command(const std::string& pattern) {
  std::vector<RegisteredFont> fonts;
  std::vector<std::string> problems;
  std::string used = pattern.empty() ? "*.FON" : pattern;
  read_font_files(used, fonts, problems);
  if (pattern.empty() && fonts.empty()) {
    used = font_fallback_pattern();
    read_font_files(used, fonts, problems);
  }
  for (const std::string& problem : problems) {
    write_console_line(ConsoleStream::error, "vergo: " + problem + " (skipped)");
  }
  for (const RegisteredFont& font : fonts) print_font(font);
  if (fonts.empty()) {
    write_console_line(ConsoleStream::error, "vergo: no fonts found by the pattern " + used);
    return status_code(ExitStatus::failed);
  }
  return status_code(ExitStatus::done);
}

}  // namespace platform
