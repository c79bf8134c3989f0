// The answers of a set of variants, computed once: every file `vergo
// variants` writes (the JSON, the table, the answer key) reads them.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/beam_problem.h"
#include "control/analyze_result.h"

namespace control {

struct VariantAnswer {
  int number = 0;        // k, from 1
  AnalyzeResult result;  // on the grid and exactly, as `vergo analyze` reports it
};

// Variant k is problems[k - 1]; each must be accepted on the grid
// (analysis::check_problem).
std::vector<VariantAnswer> answer_variants(const std::vector<analysis::BeamProblem>& problems,
                                           int16_t grid_intervals);

// Variant k is models[k - 1], a general beam (no grid analysis); each must
// be accepted (analysis::model_fault).
std::vector<VariantAnswer> answer_model_variants(const std::vector<analysis::BeamModel>& models);

}  // namespace control
