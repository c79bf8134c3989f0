// The one translation from the window system's keys to KeyCodes. Characters
// are not here: they come from text input, so a Cyrillic layout works.
#include "platform/window/window_keys.h"

namespace platform {

namespace {

// The keypad's second meaning with Num Lock off; with it on the digits
// arrive as text.
int32_t keypad_key(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_KP_8: return key::up;
    case SDLK_KP_2: return key::down;
    case SDLK_KP_4: return key::left;
    case SDLK_KP_6: return key::right;
    case SDLK_KP_7: return key::home;
    case SDLK_KP_1: return key::end;
    case SDLK_KP_9: return key::page_up;
    case SDLK_KP_3: return key::page_down;
    case SDLK_KP_0: return key::insert;
    case SDLK_KP_PERIOD: return key::del;
    default: return no_key;
  }
}

}  // namespace

int32_t key_from_sdl(const SDL_Keysym& key) {
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return function_key(key.sym - SDLK_F1 + 1);
  switch (key.sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return key::enter;
    case SDLK_ESCAPE: return key::escape;
    case SDLK_BACKSPACE: return key::backspace;
    case SDLK_TAB: return key::tab;
    case SDLK_UP: return key::up;
    case SDLK_DOWN: return key::down;
    case SDLK_LEFT: return key::left;
    case SDLK_RIGHT: return key::right;
    case SDLK_HOME: return key::home;
    case SDLK_END: return key::end;
    case SDLK_INSERT: return key::insert;
    case SDLK_DELETE: return key::del;
    case SDLK_PAGEUP: return key::page_up;
    case SDLK_PAGEDOWN: return key::page_down;
    default: break;
  }
  if (!(key.mod & KMOD_NUM)) return keypad_key(key.sym);
  return no_key;
}

}  // namespace platform
