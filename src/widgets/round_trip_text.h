// The shortest decimal text that reads back to the same 32-bit real: how
// the command-line reports write every stored number.
#pragma once

#include <string>

namespace widgets {

// "6", "0.1", "-23.333334", "inf", "nan".
std::string shortest_round_trip_text(float value);

}  // namespace widgets
