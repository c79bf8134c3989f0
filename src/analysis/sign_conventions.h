// The sign conventions of the exact analysis in words, one line each, for
// every output that states them (the worked solution, the analyser's text
// and JSON, the help page).
#pragma once

#include <string>

#include "analysis/exact_text.h"

namespace analysis {

struct SignConventions {
  std::string load;    // forces and distributed loads: positive downward
  std::string couple;  // positive counter-clockwise
  std::string shear;   // Q positive when it turns the element clockwise
  std::string moment;  // M positive when the lower fibres are stretched (sagging)
};

// The four lines in the language asked for; each at most 78 columns.
SignConventions sign_conventions(Language language);

}  // namespace analysis
