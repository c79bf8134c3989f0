// Text of the exact analysis for people: the two languages, the number
// format every written output shares, and lines kept to a text screen's
// width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace analysis {

enum class Language { russian, english };

// Three decimals with trailing zeros (and a bare point) dropped, never "-0":
// 36.667, 30, -140, 2.5. Called for every number a written output shows.
std::string value_text(double value);

// The pattern with each "{}" replaced by the next of values, in order.
std::string fill(std::string_view pattern, const std::vector<std::string>& values);

// The columns a UTF-8 text takes: one per character.
int text_columns(std::string_view utf8);

// The line as lines of at most width columns, broken at spaces; the
// continuation lines are indented 4 columns deeper than the line itself.
// A word wider than a line is cut.
std::vector<std::string> wrap_line(std::string_view utf8, int width);

}  // namespace analysis
