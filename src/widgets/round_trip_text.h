// The shortest decimal text that reads back to the same 32-bit real: how
// the command-line reports and the JSON write every stored number, so that
// both print the same digits for the same float.
#pragma once

#include <string>

namespace widgets {

// "6", "0.1", "-23.333334", "1.0195313", "3.4028235e+38", "inf", "nan".
// The digits are the JSON library's (where two shortest texts are as near,
// it may take the upper one: 1.0195313 for 1.01953125); they are laid out as
// std::to_chars lays out its own, in fixed notation unless the exponent form
// is shorter.
std::string shortest_round_trip_text(float value);

}  // namespace widgets
