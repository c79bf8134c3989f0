// Cell texts read from platform::screen(); fill marks through widgets' own constant.
#include "support/cell_text.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "support/screen_probe.h"
#include "widgets/number_text.h"

namespace probe {

// Reads runs of screen cells as code page 866 bytes and compares them with UTF-8 expectations. The
// last two functions swap "~" and the fill mark in opposite directions, so a literal "~" cannot be
// told from a mark.
std::string cells(int row, int column, int count) {
  std::string codes;
  for (int c = column; c < column + count; ++c) codes += static_cast<char>(cell(row, c).code);
  return codes;
}

std::string cells_text(int row, int column, int count) {
  return platform::utf8_from_cp866(cells(row, column, count));
}

void expect_cells(int row, int column, const std::string& utf8, int colour) {
  // The length must come from the converted text: "Ж" takes two bytes in UTF-8 but one cell here.
  const std::string text = platform::cp866(utf8);
  EXPECT_EQ(cells(row, column, static_cast<int>(text.size())), text)
      << "row " << row << ", column " << column;
  for (int c = column; c < column + static_cast<int>(text.size()); ++c) {
    EXPECT_EQ(cell_colour(row, c), colour) << "row " << row << ", column " << c;
  }
}

std::string value_text(std::string readable) {
  for (char& c : readable) {
    if (c == '~') c = widgets::fill_mark;
  }
  return readable;
}

std::string readable(std::string text) {
  for (char& c : text) {
    if (c == widgets::fill_mark) c = '~';
  }
  return text;
}

}  // namespace probe
