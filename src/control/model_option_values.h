// The values of `vergo analyze`'s options for the general beam: reals with
// a decimal point or comma, "P@X", "M@X", "Q@A..B", "QA..QB@A..B", "A,B",
// "left|right". Each reader adds to the model and says whether the text read.
#pragma once

#include <string_view>

#include "analysis/beam_model.h"

namespace control {

// A finite real; a decimal comma reads as a point, a leading "+" is allowed.
bool read_model_real(std::string_view text, double& value);

// --length L, --supports A,B (pin at A, roller at B), --clamp left|right,
// --force P@X, --moment M@X, --load Q@A..B or QA..QB@A..B: false when the
// value does not read; the model is changed only when it does. In "A,B"
// written with decimal commas ("1,5,7,5") the middle comma parts the two.
bool apply_model_option(std::string_view option, std::string_view value,
                        analysis::BeamModel& model);

// What the option's value must look like, for the error line.
const char* model_option_form(std::string_view option);

}  // namespace control
