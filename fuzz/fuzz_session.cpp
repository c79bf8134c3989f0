// Fuzzes the whole program: a headless session with the shipped settings
// and fonts, driven by any sequence of key codes. Each input runs in a
// forked child (the program ends its process); a crash, a sanitizer report,
// an index off the screen, a hang, or an end other than the menu's exit
// (status 0) or the keys running out (status 3) fails the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "control/main_loop.h"
#include "platform/keyboard.h"
#include "platform/session.h"
#include "session_child.h"

namespace {

constexpr int seconds_per_input = 8;  // below libFuzzer's -timeout
constexpr size_t max_keys = 2000;
constexpr uint8_t raw_code = 0xFF;  // next two bytes are a KeyCode as it stands

namespace key = platform::key;

// The keys a user meets the program with, so that most bytes do something.
constexpr platform::KeyCode common_keys[] = {
    key::enter, key::escape, key::up, key::down, key::left, key::right, key::home,
    key::end, key::insert, key::del, key::backspace, key::tab, key::space,
    key::page_up, key::page_down, key::f1, key::f10,
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '.', ',', '-', '+', 'E', 'd',
    'a', '*', '(', 'z', 127, static_cast<platform::KeyCode>(176),
    static_cast<platform::KeyCode>(0xA0), static_cast<platform::KeyCode>(0xEF), 0};
constexpr size_t common_count = sizeof common_keys / sizeof common_keys[0];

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<platform::ScriptStep> steps = decode_keys(data, size);
  if (fuzzing::fork_child(seconds_per_input)) {
    platform::start_headless_session(std::move(steps));
    fuzzing::finish_child(control::run_program());
  }
  const fuzzing::ChildResult result = fuzzing::wait_for_child();
  switch (result.end) {
    case fuzzing::ChildEnd::crashed:
      std::fprintf(stderr, "fuzz_session: the program died by signal %d\n", result.status);
      std::abort();
    case fuzzing::ChildEnd::hung:
      std::fprintf(stderr, "fuzz_session: the program ran over %d s\n", seconds_per_input);
      std::abort();
    case fuzzing::ChildEnd::exited:
      break;
  }
  if (result.status != 0 && result.status != 3) {
    fuzzing::show_child_output();
    std::fprintf(stderr, "fuzz_session: the program ended with status %d\n", result.status);
    std::abort();
  }
  return 0;
}
