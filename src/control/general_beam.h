// What only a beam of the general model needs beyond the program's own
// problem: its problem file read, its words and its worked solution. The
// browser build takes general_beam_browser.cpp instead: its page edits the
// program's own problem alone, and its site keeps within its size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/exact_beam.h"
#include "analysis/exact_text.h"

namespace control {

// The problem file's text as a model (read_model_json); false with the line
// to print after the file's name.
bool read_problem_text(std::string_view text, analysis::BeamModel& model, std::string& error);

// Empty where general beams are analysed; otherwise why not (the browser).
std::string general_beams_refused();

// The beam and its loads in words, and the worked solution, of a general
// beam (analysis::model_in_words, analysis::model_solution).
std::vector<std::string> general_problem_words(const analysis::ExactBeam& beam,
                                               analysis::Language language);
std::vector<std::string> general_solution(const analysis::ExactBeam& beam,
                                          analysis::Language language);

}  // namespace control
