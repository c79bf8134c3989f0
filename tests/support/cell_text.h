// The one reader of the text a row of cells holds, and the tables' way of
// writing value texts: "~" for the fill mark, so "6.0~" is 6.0 and one mark.
#pragma once

#include <string>

namespace probe {

// The code page 866 codes of `count` cells from (row, column), both from 1.
std::string cells(int row, int column, int count);
// The same cells as UTF-8, for comparing with Russian texts.
std::string cells_text(int row, int column, int count);
// Expects the UTF-8 text (in code page 866) from (row, column), every cell in `colour`.
void expect_cells(int row, int column, const std::string& utf8, int colour);

// A value text written with "~" for the fill mark, as the program holds it.
std::string value_text(std::string readable);
// A value text with its fill marks shown as "~".
std::string readable(std::string text);

}  // namespace probe
