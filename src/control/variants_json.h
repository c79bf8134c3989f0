// answers.json: the set and, for every variant, the object `vergo analyze
// --json` prints for its problem with the variant's number added.
#pragma once

#include <string>
#include <vector>

#include "analysis/problem_variants.h"
#include "control/variants_answers.h"

namespace control {

// {"seed": S, "count": N, "type": "mixed" | 1 | 2, "variants": [...]}, an
// indent of 2 and a line end.
std::string answers_json(const analysis::VariantSet& set,
                         const std::vector<VariantAnswer>& answers);

}  // namespace control
