// What every display backend (the window, the page, the headless screen)
// shows and answers alike: the text cursor's block and its blink, the bell's
// tone, and the status a session ends with when no key can come.
#pragma once

#include <cstdint>

#include "platform/exit_status.h"

namespace platform {

// The cursor turns on and off every this many milliseconds, and shows solid
// right after each key.
constexpr int cursor_blink_ms = 265;

// The bell: a square wave of this pitch and length.
constexpr int bell_tone_hz = 800;
constexpr int bell_tone_ms = 120;

// A key asked for when none can come (a used-up key script, or a key wait
// without a window); documented in vergo --help.
constexpr ExitStatus status_no_more_keys = ExitStatus::script_ended;

// The cursor's block in screen pixels.
struct CursorBlock {
  int x = 0, y = 0, width = 0, height = 0;
};

// The text cursor at (row, column) with its shape (scan lines 0..shape of
// the cell, at most the cell's height), when it is visible and in the shown
// phase of its blink. False when it shows nothing: hidden, off in this
// phase, a negative shape, or a position outside the text grid.
bool cursor_block(bool visible, bool phase_on, int shape, int row, int column,
                  CursorBlock& block);

// The cell of the text position (row, column) in pixels; false outside the grid.
bool text_cell(int row, int column, CursorBlock& cell);

}  // namespace platform
