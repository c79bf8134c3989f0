// Inside the platform only: the backend a session shows the screen through.
// Headless keeps the screen in memory; a display backend (the window here,
// the page in the browser build) shows it and delivers the keyboard. The
// session and the keyboard call these and never ask which one runs.
#pragma once

#include "platform/keyboard.h"

namespace platform {

// Entering the graphics mode: a display opens (or the program ends, status 1).
void backend_open();
// Leaving it: a display closes.
void backend_close();
// Shows the screen as it stands, before a scripted key is delivered.
void backend_present();
// The key script is used up: the next key from the keyboard, or the end of
// the program (status 3) where there is none.
KeyCode backend_wait_key();
// A short tone where there is sound.
void backend_beep();

// The two kinds, each in its own file with the same entry points.
void headless_open();
void headless_close();
void headless_present();
KeyCode headless_wait_key();
void headless_beep();

void display_open(bool fullscreen);
void display_close();
void display_present();
KeyCode display_wait_key();
void display_beep();

}  // namespace platform
