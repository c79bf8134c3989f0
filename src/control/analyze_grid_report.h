// The grid part of `vergo analyze`'s text: what the diagrams view labels,
// and every grid point, for those who check the screen against the numbers.
#pragma once

#include <string>

#include "control/analyze_result.h"

namespace control {

// The grid, the load points' grid indices, then each diagram's drawn labels
// sorted by x, each once: grid index, its x and the text shown (--labels).
std::string grid_labels_text(const AnalyzeResult& result);

// Every grid point: index, x, Q and M with its stored sign (--points).
std::string grid_points_text(const AnalyzeResult& result);

}  // namespace control
