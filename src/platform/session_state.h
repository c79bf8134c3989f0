// Inside the platform only: the running session (which backend, the key
// script and how far it has been replayed).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/session.h"

namespace platform {

struct SessionState {
  SessionOptions options;   // headless unless start_session said otherwise
  size_t next_step = 0;     // first script step not yet replayed
  bool screen_open = false;  // the backend shows the graphics mode
  std::string problem_keys;  // publish_problem_keys's last
  std::string focus;         // publish_focus's last, in UTF-8
};

SessionState& session_state();

}  // namespace platform
