// What the student typed on the check screen, kept while the problem stays
// the same, so that leaving the screen to look at the diagrams loses nothing.
#pragma once

#include <string>
#include <vector>

namespace control {

struct CheckSheet {
  std::string problem_key;         // the problem the texts answer (its options text)
  std::vector<std::string> texts;  // code page 866 field texts, one per asked quantity
};

}  // namespace control
