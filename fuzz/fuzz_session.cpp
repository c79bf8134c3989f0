// Fuzzes the whole program: a headless session with the shipped settings
// and fonts, driven by any sequence of key codes. Each input runs in a
// forked child (the program ends its process); a crash, a sanitizer report,
// an index off the screen, a hang, or an end other than the menu's exit
// (status 0) or the keys running out (status 3) fails the input.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "control/main_loop.h"
#include "platform/session.h"
#include "session_child.h"
#include "session_keys.h"

namespace {

constexpr int seconds_per_input = 20;  // below -timeout in the .options file

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<platform::ScriptStep> steps = fuzzing::decode_keys(data, size);
  if (fuzzing::fork_child(seconds_per_input)) {
    platform::start_headless_session(std::move(steps));
    fuzzing::finish_child(control::run_program());
  }
  fuzzing::expect_normal_end();
  return 0;
}
