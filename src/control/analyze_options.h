// The options of `vergo analyze`, one row each: read by
// parse_analyze_options, listed by --help, checked against the completion
// script and the man page by the tests.
#pragma once

#include <span>

#include "control/option_table.h"

namespace control {

enum class AnalyzeOption {
  type, length, force, load, moment, supports, clamp, problem, variant, seed, grid, labels, points,
  steps, lang, json, figure, colour, help,
};

// Every option of `vergo analyze`, in the order --help lists them.
std::span<const OptionRow<AnalyzeOption>> analyze_option_rows();

}  // namespace control
