// The command line's number grammar, for every subcommand: reals as
// std::from_chars reads them after an optional "+" (digits with a decimal
// point or comma, an exponent after e or E) rounded to the nearest 32-bit
// real, lengths with their shortest value, and whole numbers in a range.
// It is not the parameter screen's (widgets/number_text.h), which reads an
// empty field or a sign alone as 0, D as an exponent letter and a bare sign
// as the start of one (1-3): a command line holds no half-typed field.
#pragma once

#include <cstdint>
#include <string_view>

namespace control {

// How a number read.
enum class ValueRead { read, malformed, no_place, too_large, too_small };

// The shortest beam the command line takes: on a shorter one the grid step
// and the places' differences lose the digits the reports print.
constexpr double shortest_length_m = 1e-4;
constexpr const char* shortest_length_text = "0.0001";

// The nearest float. A number too small for a float becomes what the double
// makes of it (0 or a subnormal); one too large is too_large; anything else
// that is no finite number is malformed. `value` changes only when read.
ValueRead read_real(std::string_view text, float& value);

// A real that is not positive (the problem check refuses those, as on the
// parameter screen), or at least shortest_length_m; too_small otherwise.
ValueRead read_length(std::string_view text, float& value);

// A whole decimal number, with an optional "+", in low ... high.
bool read_whole(std::string_view text, int low, int high, int16_t& value);
bool read_whole(std::string_view text, int low, int high, int& value);
// Any whole number 0 ... 2^64 - 1 ("-1" does not read).
bool read_whole(std::string_view text, uint64_t& value);

}  // namespace control
