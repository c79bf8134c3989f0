// Inside the platform only: the window system's key events as KeyCodes.
#pragma once

#include <SDL.h>

#include "platform/keyboard.h"

namespace platform {

// Sentinel for a key press that delivers no KeyCode (Shift, a letter whose
// character arrives as text input, ...).
constexpr int32_t no_key = INT32_MIN;

// Control and extended keys; typed characters come from text input instead.
int32_t key_from_sdl(const SDL_Keysym& key);

}  // namespace platform
