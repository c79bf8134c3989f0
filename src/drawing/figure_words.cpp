// The sign rule is said as the diagrams are drawn: each ordinate of M on
// the side of the stretched fibres, so a sagging (positive) M lies below.
#include "drawing/figure_words.h"

#include <algorithm>

namespace drawing {
namespace {

const FigureWords russian = {
    "кН", "кН/м", "кН·м", "м", "Q, кН", "M, кН·м",
    "Эпюра M построена на растянутых волокнах: M > 0, когда растянуты нижние волокна.",
    "Опасное сечение: x = {} м, M = {} кН·м", "M = 0 при x = {} м"};

const FigureWords english = {
    "kN", "kN/m", "kN·m", "m", "Q, kN", "M, kN·m",
    "M is drawn on the tension side: M > 0 when the lower fibres are stretched.",
    "Dangerous section: x = {} m, M = {} kN·m", "M = 0 at x = {} m"};

}  // namespace

const FigureWords& figure_words(analysis::Language language) {
  return language == analysis::Language::russian ? russian : english;
}

std::string figure_number(double value, analysis::Language language) {
  std::string text = analysis::value_text(value);
  if (language == analysis::Language::russian) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

}  // namespace drawing
