// A student's typed answer: a real with a decimal point or comma, blanks
// around it allowed; empty means not answered. Read the same way from an
// answer file, a class table and the check screen.
#pragma once

#include <optional>
#include <string_view>

namespace control {

enum class AnswerRead { value, empty, malformed };

// value: the number in `value`; empty: blanks only; malformed: anything
// else (two separators, letters, a number out of range, inf or nan).
AnswerRead read_answer_value(std::string_view text, double& value);

}  // namespace control
