// The worked solution of a beam of the general model that is not of the
// program's own kind (whose solution worked_solution.h writes): the beam
// and its loads, the free body with every reaction, the distributed loads'
// resultants (a triangle's at its third), the equilibrium equations, Q(x)
// and M(x) segment by segment with the loads' own terms, where Q = 0 and
// the vertex M(x0), the extremes. Written from the exact analysis alone.
#pragma once

#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "analysis/exact_text.h"

namespace analysis {

// As worked_solution: lines of at most worked_solution_width columns.
std::vector<std::string> model_solution(const ExactBeam& beam, Language language);

// The beam and its loads in words, not wrapped (the text report's head).
std::vector<std::string> model_in_words(const ExactBeam& beam, Language language);

}  // namespace analysis
