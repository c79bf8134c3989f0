// The worked solution of a beam problem as a teacher writes it on the
// board: the problem, the signs, the free body and the equilibrium
// equations with the problem's numbers, Q(x) and M(x) segment by segment,
// the extremes and the checks of the diagrams.
// Written from the exact analysis alone; nothing is computed again.
#pragma once

#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "analysis/exact_text.h"

namespace analysis {

// The widest line: it fits an 80-column text screen with a margin.
constexpr int worked_solution_width = 78;

// The solution as UTF-8 lines of at most worked_solution_width columns,
// every character one that code page 866 has. Called by `vergo analyze
// --steps` and the program's solution pages.
std::vector<std::string> worked_solution(const ExactBeam& beam, Language language);

// Parts of it for other written outputs (the analyser's table report), not
// wrapped: the beam and its loads in words; the largest |Q| and |M| with
// their places and the extrema of M (or the sentence of a beam without
// loads). Only for a solved beam.
std::vector<std::string> problem_in_words(const ExactBeam& beam, Language language);
std::vector<std::string> extremes_in_words(const ExactBeam& beam, Language language);

}  // namespace analysis
