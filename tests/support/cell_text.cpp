// Cell texts read from platform::screen(); fill marks through widgets' own constant.
#include "support/cell_text.h"

#include "platform/cp866.h"
#include "support/screen_probe.h"
#include "widgets/number_text.h"

namespace probe {

// Turns a run of screen cells into a string of their codes, or into UTF-8 for comparison, and
// swaps "~" with the fill mark in either direction so that test tables stay readable.
std::string cells(int row, int column, int count) {
  std::string codes;
  for (int c = column; c < column + count; ++c) codes += static_cast<char>(cell(row, c).code);
  return codes;
}

std::string cells_text(int row, int column, int count) {
  return platform::utf8_from_cp866(cells(row, column, count));
}

std::string value_text(std::string readable) {
  // Every "~" is replaced, so a text written this way cannot ask for a literal tilde.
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
