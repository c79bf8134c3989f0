// The display backend of the browser build: the screen drawn through the
// palette into the page's canvas, the text cursor on a second canvas over it
// (so the first holds the framebuffer and nothing else), keys from the
// page's keyboard events and its key bar. The key wait suspends the program
// (ASYNCIFY) until a key or the next cursor blink: an idle page runs nothing.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/browser_keys.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/display_rules.h"
#include "platform/key_script.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "platform/session_state.h"
#include "platform/shown_text.h"

namespace platform {
namespace {

constexpr double no_timeout = -1;

struct Page {
  bool shown = false;  // between display_open and display_close
  bool left = false;   // the page has started the program anew elsewhere
  bool cursor_phase_on = true;
  double next_blink = 0;
  uint32_t keys_read = 0;
  std::deque<KeyCode> keys;
  std::string text_told, problem_told, focus_told;  // what the page last heard
  uint8_t rgba[screen_height][screen_width][4] = {};
};

Page the_page;

}  // namespace
}  // namespace platform

// The page side. Module is this run of the program: its canvas (id
// "screen") and cursorCanvas (id "cursor") come from the page.

EM_JS(void, page_draw_screen, (const uint8_t* rgba, int width, int height), {
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  Module["canvas"].getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
});

// A cell-sized block of scan lines in colour rgb; height 0 hides the cursor.
EM_JS(void, page_draw_cursor, (int x, int y, int width, int height, uint32_t rgb), {
  const canvas = Module["cursorCanvas"];
  const context = canvas.getContext("2d");
  context.clearRect(0, 0, canvas.width, canvas.height);
  if (height <= 0) return;
  context.fillStyle = "#" + rgb.toString(16).padStart(6, "0");
  context.fillRect(x, y, width, height);
});

// Sleeps until page_wake or the timeout (none when negative). waiting and
// keysRead tell the page, and the browser test, that the program is idle
// in its key wait and how many keys it has taken.
EM_ASYNC_JS(void, page_sleep, (double timeout_ms, uint32_t keys_read), {
  Module["keysRead"] = keys_read;
  Module["waiting"] = true;
  await new Promise((resolve) => {
    let timer = 0;
    Module["wake"] = () => {
      clearTimeout(timer);
      Module["wake"] = null;
      resolve();
    };
    if (timeout_ms >= 0) timer = setTimeout(Module["wake"], timeout_ms);
  });
  Module["waiting"] = false;
});

// The screen's words for the page's live region, and the keys of the
// accepted problem for its links; UTF-8 of the given length.
EM_JS(void, page_tell_text, (const char* utf8, int length), {
  if (Module["onScreenText"])
    Module["onScreenText"](new TextDecoder().decode(HEAPU8.subarray(utf8, utf8 + length)));
});

EM_JS(void, page_tell_problem, (const char* keys, int length), {
  if (Module["onProblemKeys"])
    Module["onProblemKeys"](new TextDecoder().decode(HEAPU8.subarray(keys, keys + length)));
});

EM_JS(void, page_tell_focus, (const char* utf8, int length), {
  if (Module["onFocus"])
    Module["onFocus"](new TextDecoder().decode(HEAPU8.subarray(utf8, utf8 + length)));
});

EM_JS(void, page_wake, (), {
  if (Module["wake"]) Module["wake"]();
});

// One audio context for the whole page: the program restarts in the same
// page, and browsers allow a page only a few contexts.
EM_JS(void, page_beep, (int tone_hz, int tone_ms), {
  const AudioContextType = globalThis.AudioContext || globalThis.webkitAudioContext;
  if (!AudioContextType) return;
  globalThis.vergoAudio = globalThis.vergoAudio || new AudioContextType();
  const audio = globalThis.vergoAudio;
  const tone = audio.createOscillator();
  const volume = audio.createGain();
  tone.type = "square";
  tone.frequency.value = tone_hz;
  volume.gain.value = 0.05;
  tone.connect(volume).connect(audio.destination);
  tone.start();
  tone.stop(audio.currentTime + tone_ms / 1000);
});

namespace platform {
namespace {

void draw_screen() {
  const ScreenState& s = screen();
  uint32_t palette[16];
  for (uint8_t i = 0; i < 16; ++i) palette[i] = palette_rgb(i);
  for (int y = 0; y < screen_height; ++y) {
    for (int x = 0; x < screen_width; ++x) {
      const uint32_t rgb = palette[s.pixels[y][x] & 0x0F];
      uint8_t* out = the_page.rgba[y][x];
      out[0] = static_cast<uint8_t>(rgb >> 16);
      out[1] = static_cast<uint8_t>(rgb >> 8);
      out[2] = static_cast<uint8_t>(rgb);
      out[3] = 255;
    }
  }
  page_draw_screen(&the_page.rgba[0][0][0], screen_width, screen_height);
}

// Scan lines 0..shape of the text position's cell, in the text colour, when
// the cursor is on and in the shown phase of its blink.
void draw_cursor() {
  const ScreenState& s = screen();
  CursorBlock block;
  if (!the_page.shown || !cursor_block(s.cursor_visible, the_page.cursor_phase_on, s.cursor_shape,
                                       s.text_row, s.text_column, block)) {
    page_draw_cursor(0, 0, 0, 0, 0);
    return;
  }
  page_draw_cursor(block.x, block.y, block.width, block.height,
                   palette_rgb(s.text_colour & 0x0F));
}

// The cursor shows solid right after a key, then blinks.
void restart_blink() {
  the_page.cursor_phase_on = true;
  the_page.next_blink = emscripten_get_now() + cursor_blink_ms;
}

void take_key(KeyCode code) {
  the_page.keys.push_back(code);
  page_wake();
}

EM_BOOL on_key_down(int, const EmscriptenKeyboardEvent* event, void*) {
  const DomKeyEvent dom{static_cast<uint32_t>(event->keyCode), event->key,
                        event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0};
  const auto code = key_from_dom(dom);
  if (!code) return EM_FALSE;  // the browser's own key: its default action stays
  take_key(*code);
  return EM_TRUE;  // taken: the browser does nothing else with it
}

// Waits for good: the page has started the program anew and this run must
// neither draw nor take keys again.
void stay_left() {
  while (the_page.left) page_sleep(no_timeout, the_page.keys_read);
}

}  // namespace

// A page may go full-screen only on the user's gesture: its button does that.
void display_open(bool) {
  the_page.shown = true;
  restart_blink();
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, on_key_down);
}

// The canvas keeps the program's last screen (the exit clears it first).
void display_close() {
  if (!the_page.shown) return;
  the_page.shown = false;
  emscripten_html5_remove_all_event_listeners();
  if (the_page.left) return;
  draw_screen();
  draw_cursor();
}

namespace {

// Only what changed reaches the page: a live region reads out every change.
void tell_page() {
  std::string text = shown_text(screen());
  if (text != the_page.text_told) {
    the_page.text_told = std::move(text);
    page_tell_text(the_page.text_told.data(), static_cast<int>(the_page.text_told.size()));
  }
  const std::string& keys = session_state().problem_keys;
  if (keys != the_page.problem_told) {
    the_page.problem_told = keys;
    page_tell_problem(keys.data(), static_cast<int>(keys.size()));
  }
  const std::string& focus = session_state().focus;
  if (focus != the_page.focus_told) {
    the_page.focus_told = focus;
    page_tell_focus(focus.data(), static_cast<int>(focus.size()));
  }
}

}  // namespace

void display_present() {
  if (!the_page.shown || the_page.left) return;
  draw_screen();
  draw_cursor();
  tell_page();
}

KeyCode display_wait_key() {
  if (!the_page.shown) {
    write_console_line(ConsoleStream::error, "vergo: no keyboard outside the graphics mode");
    end_program(status_code(status_no_more_keys));  // no keyboard, as a used-up script
  }
  display_present();
  for (;;) {
    stay_left();
    if (!the_page.keys.empty()) {
      const KeyCode code = the_page.keys.front();
      the_page.keys.pop_front();
      ++the_page.keys_read;
      restart_blink();
      return code;
    }
    if (!screen().cursor_visible) {
      page_sleep(no_timeout, the_page.keys_read);
      continue;
    }
    const double now = emscripten_get_now();
    if (now >= the_page.next_blink) {
      the_page.cursor_phase_on = !the_page.cursor_phase_on;
      the_page.next_blink = now + cursor_blink_ms;
      draw_cursor();
    }
    page_sleep(the_page.next_blink - now, the_page.keys_read);
  }
}

void display_beep() {
  if (the_page.shown && !the_page.left) page_beep(bell_tone_hz, bell_tone_ms);
}

}  // namespace platform

// Called by the page.
extern "C" {

// The key bar: a key script without shot: ("Enter", "text:7", ...); false,
// with the program's line on the error output, when it is not one.
EMSCRIPTEN_KEEPALIVE bool vergo_press_keys(const char* script) {
  using namespace platform;
  std::vector<ScriptStep> steps;
  std::string error;
  if (!parse_key_script(script, steps, error)) {
    write_console_line(ConsoleStream::error, "vergo: " + error);
    return false;
  }
  for (const ScriptStep& step : steps) {
    if (step.kind == ScriptStep::Kind::key) take_key(step.code);
  }
  return true;
}

// The page starts the program anew: this run stops drawing and taking keys.
EMSCRIPTEN_KEEPALIVE void vergo_leave() {
  using platform::the_page;
  if (the_page.left) return;
  the_page.left = true;
  emscripten_html5_remove_all_event_listeners();
  page_draw_cursor(0, 0, 0, 0, 0);
}

}  // extern "C"
