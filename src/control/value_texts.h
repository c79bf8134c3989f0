// From the eight value texts to the problem's numbers.
#pragma once

#include <cstdint>

#include "analysis/beam_problem.h"
#include "control/parameter_fields.h"

namespace control {

// Converts the eight texts into problem (each comma becomes a point in its
// text). Returns 0 when all read, otherwise the number of the first field
// whose text is no number of its kind; that value stays as it was.
int16_t apply_value_texts(ParameterField (&fields)[parameter_count],
                          analysis::BeamProblem& problem);

}  // namespace control
