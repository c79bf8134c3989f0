// Key input for the whole program: the key script first, then the
// backend's keyboard; the typed-number read built on it; and the bell.
#include "platform/keyboard.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/plus_sign.h"
#include "platform/screen_memory.h"
#include "platform/session.h"
#include "platform/session_state.h"

namespace platform {

namespace {

// A picture the script asked for and did not get ends the run with a status
// of its own: a script that records its steps must not go on as if it had.
void write_shot(const std::string& path) {
  std::string error;
  if (write_screenshot(path, error)) return;
  write_console_line(ConsoleStream::error, "vergo: " + error);
  end_program(status_code(ExitStatus::screenshot_failed));
}

// The script is used up: the final screenshot is written once, then the
// backend's keyboard takes over (headless, that ends the program).
void finish_script(SessionState& session) {
  if (!session.options.screenshot.empty()) write_shot(session.options.screenshot);
  session.options.screenshot.clear();
}

constexpr size_t longest_typed_number = 20;

// Strict reading of a typed line: optional blanks, sign, digits with an
// optional fraction and exponent, blanks; a finite value in the 16-bit range.
bool read_number(const std::string& line, float& value) {
  size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const size_t last = line.find_last_not_of(' ');
  std::string_view text(line.data() + first, last - first + 1);
  text = without_plus_sign(text);
  float parsed = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (!std::isfinite(parsed) || parsed < -32768.0f || parsed > 32767.0f) return false;
  value = parsed;
  return true;
}

// Shows `typed` from the start position, blanking `stale` cells after it,
// and leaves the text position (and so the cursor) after the typed text.
void echo(int16_t row, int16_t column, const std::string& typed, size_t stale) {
  set_text_position(row, column);
  put_text(typed);
  const ScreenState& s = screen();
  const int16_t end_row = s.text_row, end_column = s.text_column;
  put_text(std::string(stale, ' '));
  set_text_position(end_row, end_column);
}

}  // namespace

KeyCode read_key() {
  SessionState& session = session_state();
  auto& steps = session.options.keys;
  while (session.next_step < steps.size()) {
    const ScriptStep& step = steps[session.next_step++];
    if (step.kind == ScriptStep::Kind::shot) {
      write_shot(step.file);
      continue;
    }
    backend_present();
    return step.code;
  }
  finish_script(session);
  return backend_wait_key();
}

float read_typed_number() {
  const ScreenState& s = screen();
  const int16_t row = s.text_row, column = s.text_column;
  const bool cursor_was_on = show_text_cursor(true);
  std::string typed;
  float value = 0;
  for (;;) {
    const KeyCode k = read_key();
    if (k == key::enter) {
      if (read_number(typed, value)) break;
      ring_bell();
      echo(row, column, "", typed.size());
      typed.clear();
    } else if (k == key::backspace) {
      if (typed.empty()) continue;
      typed.pop_back();
      echo(row, column, typed, 1);
    } else if (k >= 32 && k <= 255 && typed.size() < longest_typed_number) {
      typed += static_cast<char>(k);
      echo(row, column, typed, 0);
    }
  }
  show_text_cursor(cursor_was_on);
  return value;
}

void ring_bell() {
  ScreenState& s = screen_memory();
  ++s.bells_rung;
  backend_beep();
}

}  // namespace platform
