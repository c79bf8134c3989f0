// The worked solution's second part: Q(x) and M(x) of each segment, taken
// from the forces left of the cut, with their values at both ends and the
// point where Q = 0.
#pragma once

#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "analysis/worked_phrases.h"

namespace analysis {

// Appends one block of lines per segment; called by worked_solution.
void write_segments(const ExactBeam& beam, const WorkedPhrases& phrases,
                    std::vector<std::string>& lines);

}  // namespace analysis
