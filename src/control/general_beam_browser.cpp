// The browser build: problems of the program's own kind only, however they
// are given; a general beam is refused before anything asks for its words.
#include "control/general_beam.h"

namespace control {

namespace {
constexpr const char* browser_only = "the browser build analyses only problems of the program's own kind";
}  // namespace

bool read_problem_text(std::string_view, analysis::BeamModel&, std::string& error) {
  error = std::string(browser_only) + ", given by options";
  return false;
}

std::string general_beams_refused() { return browser_only; }

std::vector<std::string> general_problem_words(const analysis::ExactBeam&, analysis::Language) {
  return {};
}

std::vector<std::string> general_solution(const analysis::ExactBeam&, analysis::Language) {
  return {};
}

}  // namespace control
