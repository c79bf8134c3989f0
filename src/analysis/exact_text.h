// Text of the exact analysis for people: patterns filled with numbers
// (printed_number.h) and lines kept to a text screen's width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/printed_number.h"

namespace analysis {

// The pattern with each "{}" replaced by the next of values, in order.
std::string fill(std::string_view pattern, const std::vector<std::string>& values);

// The columns a UTF-8 text takes: one per character.
int text_columns(std::string_view utf8);

// The line as lines of at most width columns, broken at spaces; the
// continuation lines are indented 4 columns deeper than the line itself.
// A word wider than a line is cut.
std::vector<std::string> wrap_line(std::string_view utf8, int width);

}  // namespace analysis
