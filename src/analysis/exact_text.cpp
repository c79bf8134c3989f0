// Numbers and line breaking for the written outputs of the exact analysis.
#include "analysis/exact_text.h"

#include <algorithm>
#include <string_view>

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

// A word that must stay with the number before it.
bool is_unit(std::string_view word) {
  while (!word.empty() && std::string_view(",.;:)").find(word.back()) != std::string_view::npos)
    word.remove_suffix(1);
  for (std::string_view unit : {"m", "kN", "kN·m", "kN/m", "м", "кН", "кН·м", "кН/м"})
    if (word == unit) return true;
  return false;
}

bool is_relation(std::string_view word) { return word == "=" || word == "≈"; }

// Whether a line may break at the space at `at`: never between a number and
// its unit, nor on either side of "=" or "≈" ("= 7.5 m" stays whole).
bool breakable(std::string_view text, size_t at) {
  const size_t next_end = text.find(' ', at + 1);
  const std::string_view next = text.substr(at + 1, next_end == std::string_view::npos
                                                        ? std::string_view::npos
                                                        : next_end - at - 1);
  const size_t before_start = text.rfind(' ', at == 0 ? 0 : at - 1);
  const std::string_view before =
      before_start == std::string_view::npos || before_start >= at
          ? text.substr(0, at)
          : text.substr(before_start + 1, at - before_start - 1);
  return !is_unit(next) && !is_relation(next) && !is_relation(before);
}

// The last space at or before `limit` where the line may break.
size_t break_before(std::string_view text, size_t limit) {
  for (size_t at = text.rfind(' ', limit); at != std::string_view::npos && at > 0;
       at = text.rfind(' ', at - 1))
    if (breakable(text, at)) return at;
  return std::string_view::npos;
}

size_t leading_spaces(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && text[n] == ' ') ++n;
  return n;
}

}  // namespace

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
    size_t cut = break_before(rest, limit - 1);
    const size_t own_indent = leading_spaces(rest);
    if (cut == std::string::npos || cut <= own_indent) cut = offset_of_column(rest, width);
    size_t end = cut;
    while (end > 0 && rest[end - 1] == ' ') --end;
    lines.push_back(rest.substr(0, end));
    size_t next = cut;
    while (next < rest.size() && rest[next] == ' ') ++next;
    rest = prefix + rest.substr(next);
  }
  lines.push_back(rest);
  return lines;
}

}  // namespace analysis
