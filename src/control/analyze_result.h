// One accepted problem analysed from the same numbers twice: on the grid of
// the diagrams view and exactly, in closed form. Every report of `vergo
// analyze` is written from this record, and so is anything else that
// answers a problem the way the analyser does.
#pragma once

#include <cstdint>

#include "analysis/beam_analysis.h"
#include "analysis/beam_problem.h"
#include "analysis/exact_beam.h"
#include "analysis/exact_text.h"

namespace control {

struct AnalyzeResult {
  analysis::BeamProblem problem;    // as analysed
  analysis::BeamAnalysis analysis;  // on the grid: what the diagrams view draws
  analysis::ExactBeam exact;        // reactions, sections and extremes
  // False for a beam of the general model that is not of the program's own
  // kind: the diagrams view could not show it, so there is no grid analysis
  // (problem and analysis unset) and no grid keys are written.
  bool on_grid = true;
};

// What a report shows beyond its main part.
struct ReportOptions {
  bool points = false;  // every grid point
  bool labels = false;  // text only: the diagrams' labels and the grid indices
                        // (the JSON always has its label lists)
  bool steps = false;   // the worked solution
  analysis::Language language = analysis::Language::english;  // of the text report
};

// Both analyses of an accepted problem (analysis::check_problem gives none).
void analyse_problem(const analysis::BeamProblem& problem, int16_t grid_intervals,
                     AnalyzeResult& result);

// The exact analysis alone of a general beam (model_fault gives none).
void analyse_model(const analysis::BeamModel& model, AnalyzeResult& result);

// False when a grid value overflowed the 32-bit reals (a length near 3e38,
// say): such a result is no analysis to print.
bool forces_finite(const AnalyzeResult& result);

}  // namespace control
