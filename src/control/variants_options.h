// The options of `vergo variants`, one row each: read by
// parse_variants_options, checked against the completion script and the
// man page by the tests.
#pragma once

#include <span>

#include "control/option_table.h"

namespace control {

enum class VariantsOption { count, seed, type, out, lang, force, help };

// Every option of `vergo variants`, in the order its usage line names them.
std::span<const OptionRow<VariantsOption>> variants_option_rows();

}  // namespace control
