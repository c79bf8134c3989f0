// What every part of the worked solution writes with: the phrases and the
// numbers of its language. Shared by the worked_*.cpp files only.
#pragma once

#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "analysis/printed_number.h"
#include "analysis/worked_phrases.h"

namespace analysis {

using Lines = std::vector<std::string>;

struct Writer {
  const WorkedPhrases& phrases;
  Language language;
  std::string value(double v) const { return value_text(v, language); }
  std::string place(double x) const { return place_text(x, language); }
};

// "at x = 3 m", "just left of x = 3 m".
std::string place_words(const Writer& w, Side side, double x);

// "=" where every number the line was built from prints exactly, "≈" where
// rounding stands between them.
std::string equals_sign(std::initializer_list<double> numbers);

// The parts of the solution after the reactions, each appending its lines.
void write_segments(const ExactBeam& beam, const Writer& w, Lines& out);
void write_extremes(const ExactBeam& beam, const Writer& w, Lines& out);
void write_checks(const ExactBeam& beam, const Writer& w, Lines& out);

}  // namespace analysis
