// The text `vergo analyze` prints: the problem in words, the signs, the
// reactions, a table of every section with both sides of each jump, the
// extremes; the diagrams' labels, the grid points and the worked solution
// when asked for.
#pragma once

#include <string>

#include "control/analyze_result.h"

namespace control {

// Numbers to three decimals (analysis::value_text), UTF-8, words and
// decimal sign in options.language; the grid listings (--labels, --points)
// keep the stored reals' digits and English headers.
std::string text_report(const AnalyzeResult& result, const ReportOptions& options);

}  // namespace control
