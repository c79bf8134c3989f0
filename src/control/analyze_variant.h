// `vergo analyze --variant K --seed S [--type 1|2|mixed]`: a student's
// variant analysed in place of a problem given by its numbers.
#pragma once

#include <string>
#include <vector>

#include "control/picked_variant.h"

namespace control {

// Without --variant among args: rest is args and pick stays empty. With it:
// --variant, --seed and --type (the set's types) go into pick and the other
// words into rest; false with one line in `error` for a malformed variant
// option or an option that gives a problem's number (the variant gives them all).
bool take_variant_options(const std::vector<std::string>& args, VariantPick& pick,
                          std::vector<std::string>& rest, std::string& error);

}  // namespace control
