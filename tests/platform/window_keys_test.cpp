// The window's key events as KeyCodes: control and extended keys, the
// keypad's second meaning without Num Lock, and keys whose characters come
// as text input instead (no KeyCode of their own, so one press, one code).
#include <gtest/gtest.h>

#include "platform/window/window_keys.h"

namespace {

SDL_Keysym keysym(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym k{};
  k.sym = sym;
  k.mod = mod;
  return k;
}

TEST(WindowKeys, EventsGiveTheKeyCodes) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    int32_t code;
  };
  const Case cases[] = {
      {SDLK_RETURN, KMOD_NONE, 13},   {SDLK_KP_ENTER, KMOD_NUM, 13}, {SDLK_ESCAPE, KMOD_NONE, 27},
      {SDLK_BACKSPACE, KMOD_NONE, 8}, {SDLK_TAB, KMOD_SHIFT, 9},     {SDLK_UP, KMOD_NONE, -72},
      {SDLK_DOWN, KMOD_NONE, -80},    {SDLK_LEFT, KMOD_NONE, -75},   {SDLK_RIGHT, KMOD_NONE, -77},
      {SDLK_HOME, KMOD_NONE, -71},    {SDLK_END, KMOD_NONE, -79},    {SDLK_INSERT, KMOD_NONE, -82},
      {SDLK_DELETE, KMOD_NONE, -83},  {SDLK_PAGEUP, KMOD_NONE, -73}, {SDLK_PAGEDOWN, KMOD_NONE, -81},
      {SDLK_F1, KMOD_NONE, -59},      {SDLK_F5, KMOD_NONE, -63},     {SDLK_F10, KMOD_NONE, -68},
      // Keypad without Num Lock moves; with it, its digits arrive as text.
      {SDLK_KP_8, KMOD_NONE, -72},    {SDLK_KP_1, KMOD_NONE, -79},   {SDLK_KP_PERIOD, KMOD_NONE, -83},
      {SDLK_KP_8, KMOD_NUM, platform::no_key},
      // Characters, F11 (the window's own) and lone modifiers deliver nothing here.
      {SDLK_a, KMOD_NONE, platform::no_key},  {SDLK_SPACE, KMOD_NONE, platform::no_key},
      {SDLK_F11, KMOD_NONE, platform::no_key}, {SDLK_LSHIFT, KMOD_NONE, platform::no_key},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::key_from_sdl(keysym(c.sym, c.mod)), c.code) << SDL_GetKeyName(c.sym);
  }
}

}  // namespace
