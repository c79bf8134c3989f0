// Moving the characters of a fixed-width text by one place. The field editor
// deletes and opens places with it; the number formatters drop leading blanks.
#include "widgets/shift_text.h"

#include <cstddef>

#include "widgets/number_text.h"

namespace widgets {

namespace {

// Positions are 1-based; a position outside the text is neither read nor written.
bool inside(const std::string& text, int position) {
  return position >= 1 && static_cast<size_t>(position) <= text.size();
}

}  // namespace

void shift_text(std::string& text, int16_t first, int16_t last, int16_t step) {
  if (step == 0) return;
  const int count = (int{last} - first + step) / step;
  int i = first;
  for (int n = 0; n < count; ++n) {
    const int from = i + step;
    if (inside(text, i)) text[i - 1] = inside(text, from) ? text[from - 1] : fill_mark;
    i += step;
  }
  const int freed = int{last} + step;
  if (inside(text, freed)) text[freed - 1] = fill_mark;
}

}  // namespace widgets
