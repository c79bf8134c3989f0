// answers.csv: one row per variant, for a spreadsheet: the problem, the
// reactions and the largest |Q| and |M| with their places.
#pragma once

#include <string>
#include <vector>

#include "control/variants_answers.h"

namespace control {

// The header row, then a row per variant; commas between fields, CRLF
// after each row (RFC 4180). Numbers as every written output shows them
// (analysis::value_text); a reaction the beam does not have is empty. The
// program's own problems take a column per field, general beams one column
// "problem": the options of vergo analyze that give the beam.
// Reactions: forces upward positive, the clamp's moment counter-clockwise
// positive. Extremes: the magnitude, and the x it is taken at.
std::string answers_csv(const std::vector<VariantAnswer>& answers);

}  // namespace control
