// Fuzz bytes to key codes (see session_keys.h). The table's order is the
// seed corpora's alphabet: change it and the seeds mean other keys.
#include "session_keys.h"

#include "platform/keyboard.h"

namespace fuzzing {
namespace {

constexpr size_t max_keys = 2000;
constexpr uint8_t raw_code = 0xFF;

namespace key = platform::key;

constexpr platform::KeyCode common_keys[] = {
    key::enter, key::escape, key::up, key::down, key::left, key::right, key::home,
    key::end, key::insert, key::del, key::backspace, key::tab, key::space,
    key::page_up, key::page_down, key::f1, key::f10,
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '.', ',', '-', '+', 'E', 'd',
    'a', '*', '(', 'z', 127, static_cast<platform::KeyCode>(176),
    static_cast<platform::KeyCode>(0xA0), static_cast<platform::KeyCode>(0xEF), 0};
constexpr size_t common_count = sizeof common_keys / sizeof common_keys[0];

}  // namespace

std::vector<platform::ScriptStep> decode_keys(const uint8_t* data, size_t size) {
  std::vector<platform::ScriptStep> steps;
  for (size_t i = 0; i < size && steps.size() < max_keys; ++i) {
    platform::ScriptStep step;
    if (data[i] == raw_code && i + 2 < size) {
      step.code = static_cast<platform::KeyCode>(data[i + 1] | (data[i + 2] << 8));
      i += 2;
    } else {
      step.code = common_keys[data[i] % common_count];
    }
    steps.push_back(step);
  }
  return steps;
}

}  // namespace fuzzing
