// Numbers and line breaking for the written outputs of the exact analysis.
#include "analysis/exact_text.h"

#include <algorithm>
#include <cstdio>

namespace analysis {
namespace {

// Turns numbers, patterns and long lines into text for display, keeping no state between calls.
// Widths count UTF-8 characters, not bytes: wrap_line measures with text_columns and gets byte
// offsets from offset_of_column, so a cut in valid UTF-8 falls between characters.
constexpr int continuation_indent = 4;

// UTF-8 continuation bytes have the form 10xxxxxx.
bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Byte offset after the first `columns` characters of text.
size_t offset_of_column(std::string_view text, int columns) {
  size_t at = 0;
  for (int c = 0; c < columns && at < text.size(); ++c) {
    ++at;
    while (at < text.size() && continues_character(text[at])) ++at;
  }
  return at;
}

size_t leading_spaces(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && text[n] == ' ') ++n;
  return n;
}

}  // namespace

std::string value_text(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text = buffer;
  // Infinities and NaN print without a point and stay whole; otherwise the point stops the
  // stripping of zeros.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A small negative such as -0.0004 prints as "-0.000" and is stripped to "-0".
  return text == "-0" ? "0" : text;
}

std::string fill(std::string_view pattern, const std::vector<std::string>& values) {
  std::string out;
  size_t next = 0;
  for (size_t at = 0; at < pattern.size(); ++at) {
    // Once values run out, further "{}" are copied as they stand; inserted values are not scanned
    // again.
    if (pattern.compare(at, 2, "{}") == 0 && next < values.size()) {
      out += values[next++];
      ++at;
    } else {
      out += pattern[at];
    }
  }
  return out;
}

int text_columns(std::string_view utf8) {
  int columns = 0;
  for (char byte : utf8)
    if (!continues_character(byte)) ++columns;
  return columns;
}

std::vector<std::string> wrap_line(std::string_view utf8, int width) {
  if (width < 1) width = 1;
  std::vector<std::string> lines;
  // At most half a line, so that every pass moves on.
  const size_t indent = std::min(leading_spaces(utf8) + continuation_indent,
                                 static_cast<size_t>(width > 1 ? width / 2 : 0));
  const std::string prefix(indent, ' ');
  std::string rest(utf8);
  while (text_columns(rest) > width) {
    const size_t limit = offset_of_column(rest, width + 1);  // a space may stand just past
    size_t cut = rest.rfind(' ', limit - 1);
    const size_t own_indent = leading_spaces(rest);
    // Breaking inside the indent would emit an empty line and could rebuild the same rest forever,
    // so the word is cut at width instead.
    if (cut == std::string::npos || cut <= own_indent) cut = offset_of_column(rest, width);
    size_t end = cut;
    while (end > 0 && rest[end - 1] == ' ') --end;
    lines.push_back(rest.substr(0, end));
    // The spaces at the break are dropped, as prefix supplies the new indent.
    size_t next = cut;
    while (next < rest.size() && rest[next] == ' ') ++next;
    rest = prefix + rest.substr(next);
  }
  lines.push_back(rest);
  return lines;
}

}  // namespace analysis
