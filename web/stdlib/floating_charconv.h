// The floating-point conversions of <charconv> that the C++ library of
// Debian's emscripten lacks, written over the C library's strtof, strtod and
// snprintf (exact and correctly rounded in both the native and the browser C
// library). They give what the native build's library gives: from_chars in
// the general format, and to_chars of a float's shortest round-trip text.
// The browser build reaches them through std (the charconv header beside
// this one); the native tests compare them with the native library.
#pragma once

#include <system_error>

namespace floating_charconv {

struct ReadResult {
  const char* end;
  std::errc error;
};

struct WriteResult {
  char* end;
  std::errc error;
};

// As std::from_chars(first, last, value) in the general format: the longest
// text of the form [-]digits[.digits][e[+|-]digits], inf, infinity or
// nan[(chars)] (either case); invalid_argument when none, with end = first;
// result_out_of_range, value unchanged, when the nearest value is infinite,
// or zero from a number that is not.
ReadResult read_real(const char* first, const char* last, float& value);
ReadResult read_real(const char* first, const char* last, double& value);

// As std::to_chars(first, last, value): the fewest significant digits that
// read back to value, the nearest such, in fixed or scientific notation,
// whichever is shorter (fixed on a tie); value_too_large when it does not fit.
WriteResult write_shortest(char* first, char* last, float value);

}  // namespace floating_charconv
