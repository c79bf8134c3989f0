// The analysis of one problem as the JSON object `vergo analyze --json`
// prints, built once here for the analyser and for anything that hands out
// the same answers (a list of variants, say).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "analysis/beam_problem.h"
#include "control/analyze_result.h"

namespace control {

// Keys in the order written.
//   beam_type, length_m, grid_intervals, indices, reaction_kn, shear_labels,
//   moment_labels, points (with options.points): the grid analysis, stored
//   32-bit reals written as their shortest text;
//   problem, conventions, reactions, sections, extremes, steps (with
//   options.steps, in options.language): the exact analysis in double
//   precision, shortest round-trip text; a section side that does not exist
//   is null.
nlohmann::ordered_json analysis_json(const AnalyzeResult& result, const ReportOptions& options);

// The same for an accepted problem (analysis::check_problem gives none and
// the grid values are finite, see forces_finite).
nlohmann::ordered_json analysis_json(const analysis::BeamProblem& problem,
                                     int16_t grid_intervals, const ReportOptions& options);

// analysis_json written with an indent of 2 and a line end: what --json prints.
std::string json_report(const AnalyzeResult& result, const ReportOptions& options);

}  // namespace control
