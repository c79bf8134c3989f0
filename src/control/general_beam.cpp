// The native program analyses every beam of the general model.
#include "control/general_beam.h"

#include "analysis/model_solution.h"
#include "control/problem_json.h"

namespace control {

// Both this file and general_beam_browser.cpp define the same four functions, so linking the two
// together would fail on duplicate definitions.
bool read_problem_text(std::string_view text, analysis::BeamModel& model, std::string& error) {
  return read_model_json(text, model, error);
}

// By the header's contract any non-empty text here, even a note, would mean refusal.
std::string general_beams_refused() { return ""; }

std::vector<std::string> general_problem_words(const analysis::ExactBeam& beam,
                                               analysis::Language language) {
  return analysis::model_in_words(beam, language);
}

// The browser's counterpart returns an empty list instead.
std::vector<std::string> general_solution(const analysis::ExactBeam& beam,
                                          analysis::Language language) {
  return analysis::model_solution(beam, language);
}

}  // namespace control
