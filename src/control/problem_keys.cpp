// A problem as the keys a user would press to enter it: the value texts are
// typed as they stand, so the problem read back is the same to the bit.
#include "control/problem_keys.h"

#include "widgets/number_text.h"

namespace control {

namespace {

constexpr int16_t mode_typed = 1;  // the settings' type_screen_mode
constexpr int16_t mode_menu = 2;

std::string beam_type_keys(const ProgramState& state) {
  const bool supported = state.problem.beam_type == analysis::simply_supported;
  switch (state.settings.type_screen_mode) {
    case mode_typed:
      return supported ? " text:2 Enter" : " text:1 Enter";
    case mode_menu:
      return supported ? " Right Enter" : " Enter";
    default:
      return "";
  }
}

// Del takes the character under the cursor, the first, and moves the rest
// left: four of them leave the field empty, whatever mode it is in.
std::string field_keys(const std::string& value_text) {
  std::string keys;
  for (size_t i = 0; i < value_text.size(); ++i) keys += " Del";
  std::string typed;
  for (char c : value_text)
    if (c != widgets::fill_mark && c != ' ') typed += c;
  if (!typed.empty()) keys += " text:" + typed;
  return keys + " Down";
}

}  // namespace

std::string problem_keys(const ProgramState& state) {
  std::string keys = "Enter" + beam_type_keys(state) + " Enter";
  for (const ParameterField& field : state.fields) keys += field_keys(field.value_text);
  return keys;
}

}  // namespace control
