// The words and number texts a figure writes, in Russian or English.
#pragma once

#include <string>

#include "analysis/exact_text.h"

namespace drawing {

struct FigureWords {
  std::string kn, kn_per_m, knm, m;  // units
  std::string shear_title, moment_title;  // beside each diagram
  std::string moment_rule;                // the sign convention under the M diagram
  std::string dangerous;                  // "опасное сечение" pattern: {} x, {} M
  std::string moment_zero;                // "M = 0 при x = {}"
};

const FigureWords& figure_words(analysis::Language language);

// A value as every written output shows it (three decimals at most), with a
// decimal comma in Russian.
std::string figure_number(double value, analysis::Language language);

}  // namespace drawing
