// How the written outputs print a real: rounded half up at the printed
// place (7.0625 -> 7.063, as taught), trailing zeros dropped, never "-0";
// the decimal comma in Russian; a short length with enough significant
// digits that it never reads as 0. Every number of the worked solution, the
// report and the cards goes through here.
#pragma once

#include <string>

namespace analysis {

enum class Language { russian, english };

// Decimals every value is printed to.
constexpr int printed_decimals = 3;

// The value rounded half up (away from 0 at a tie) to `decimals` places, as
// a decimal text with a point: "7.063", "-2.500".
std::string rounded_text(double value, int decimals);

// Three decimals with trailing zeros (and a bare point) dropped, never "-0":
// 36.667, 30, -140, 2.5; in Russian with the comma: 36,667.
std::string value_text(double value, Language language = Language::english);

// A length or a place: as value_text, but a non-zero one that three
// decimals would show as 0.0xx or 0 keeps three significant digits
// (0.0001, 0.00125).
std::string place_text(double value, Language language = Language::english);

// Whether the printed text of the value is the value itself (within a
// billionth): 2.5 is, 36.667 for 110/3 is not.
bool printed_exactly(double value);

}  // namespace analysis
