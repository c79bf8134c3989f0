// The window module (SDL2): shows the framebuffer it is handed at a 4:3
// proportion, scaled to fit; F11 toggles full-screen; the text cursor blinks
// over the presented picture only. Keys wait blocking.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>

#include "platform/cp866.h"
#include "platform/display_rules.h"
#include "platform/screen.h"
#include "platform/window/window_bell.h"
#include "platform/window/window_keys.h"
#include "platform/window_module.h"

namespace platform {

namespace {

constexpr int shown_width = 640, shown_height = 480;  // 640 x 350 shown at 4:3
constexpr unsigned gl_renderer = 0x1F01;  // GL_RENDERER, for glGetString

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool fullscreen = false;
  SDL_Rect windowed{};  // the window's place and size before it went full-screen
  bool cursor_phase_on = true;
  Uint32 next_blink = 0;
  std::deque<KeyCode> typed;  // one text-input event may carry several characters
  const WindowView* view = nullptr;  // the screen as last handed over
  uint32_t frame[screen_height][screen_width] = {};
};

Window* the_window = nullptr;

// "what (SDL's reason)" into the caller's buffer; always false.
bool no_display(const char* what, char* error, size_t error_size) {
  std::snprintf(error, error_size, "%s (%s)", what, SDL_GetError());
  return false;
}

// A size that fits the usable part of the display with room to spare.
void initial_size(int& width, int& height) {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  const double fit = std::min(usable.w * 0.85 / shown_width, usable.h * 0.85 / shown_height);
  const double scale = std::max(1.0, std::floor(fit * 2) / 2);  // steps of one half
  width = static_cast<int>(shown_width * scale);
  height = static_cast<int>(shown_height * scale);
}

// True when the renderer is OpenGL on a software rasteriser (no GPU: a
// virtual machine, a remote or virtual display): each frame then costs
// several times what SDL's own software renderer needs, blinks included.
bool software_gl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (std::string_view(info.name).substr(0, 6) != "opengl") return false;
  // Through SDL, which has the GL library loaded: the program links none.
  using GetString = const unsigned char* (*)(unsigned);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (get_string == nullptr) return false;
  const auto* found = reinterpret_cast<const char*>(get_string(gl_renderer));
  if (found == nullptr) return false;
  const std::string_view name(found);
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos ||
         name.find("Software") != name.npos;
}

// The 16 colours as the texture holds them.
void texture_palette(const WindowView& v, uint32_t palette[16]) {
  for (uint8_t i = 0; i < 16; ++i) palette[i] = 0xFF000000u | v.palette[i];
}

SDL_Rect as_rect(const CursorBlock& block) { return {block.x, block.y, block.width, block.height}; }

// The cell the cursor is drawn in, if it is in the grid.
bool cursor_cell(const WindowView& view, SDL_Rect& cell) {
  CursorBlock block;
  if (!text_cell(view.text_row, view.text_column, block)) return false;
  cell = as_rect(block);
  return true;
}

// Converts the pixels of one area into the frame, the cursor's scan lines
// 0..shape over them when it is shown in this blink phase.
void convert(Window& w, const SDL_Rect& area) {
  const WindowView& view = *w.view;
  uint32_t palette[16];
  texture_palette(view, palette);
  for (int y = area.y; y < area.y + area.h; ++y) {
    const uint8_t* row = view.pixels + y * screen_width;
    for (int x = area.x; x < area.x + area.w; ++x) w.frame[y][x] = palette[row[x] & 0x0F];
  }
  CursorBlock block;
  if (!cursor_block(view.cursor_visible, w.cursor_phase_on, view.cursor_shape, view.text_row,
                    view.text_column, block))
    return;
  const SDL_Rect cursor = as_rect(block);
  if (!SDL_HasIntersection(&cursor, &area)) return;
  for (int y = block.y; y < block.y + block.height; ++y) {
    for (int x = block.x; x < block.x + block.width; ++x) w.frame[y][x] = palette[view.text_colour & 0x0F];
  }
}

void upload(Window& w, const SDL_Rect& area) {
  convert(w, area);
  SDL_UpdateTexture(w.texture, &area, &w.frame[area.y][area.x], screen_width * sizeof(uint32_t));
}

void show(Window& w) {
  SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  SDL_RenderClear(w.renderer);
  const SDL_Rect whole{0, 0, shown_width, shown_height};
  SDL_RenderCopy(w.renderer, w.texture, nullptr, &whole);
  SDL_RenderPresent(w.renderer);
}

void render(Window& w) {
  upload(w, SDL_Rect{0, 0, screen_width, screen_height});
  show(w);
}

// A blink changes one cell only.
void render_blink(Window& w) {
  SDL_Rect cell;
  if (!cursor_cell(*w.view, cell)) return;
  upload(w, cell);
  show(w);
}

// Full-screen on the window's display. The window is first moved and sized
// to the whole display itself: without a window manager nobody answers the
// full-screen request, and the window would keep its size while SDL draws
// for the display's.
void enter_fullscreen(Window& w) {
  SDL_GetWindowPosition(w.window, &w.windowed.x, &w.windowed.y);
  SDL_GetWindowSize(w.window, &w.windowed.w, &w.windowed.h);
  SDL_Rect display;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w.window), &display) == 0) {
    SDL_SetWindowPosition(w.window, display.x, display.y);
    SDL_SetWindowSize(w.window, display.w, display.h);
  }
  SDL_SetWindowFullscreen(w.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  w.fullscreen = true;
}

void leave_fullscreen(Window& w) {
  SDL_SetWindowFullscreen(w.window, 0);
  SDL_SetWindowSize(w.window, w.windowed.w, w.windowed.h);
  SDL_SetWindowPosition(w.window, w.windowed.x, w.windowed.y);
  w.fullscreen = false;
}

void toggle_fullscreen(Window& w) {
  if (w.fullscreen) leave_fullscreen(w);
  else enter_fullscreen(w);
}

// Characters typed, in code page 866; those it lacks are dropped.
void take_text(Window& w, const char* utf8) {
  std::string_view text(utf8);
  for (size_t at = 0; at < text.size();) {
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    const auto code = cp866_from_utf8(text.substr(at, length));
    if (code && code->size() == 1) w.typed.push_back(static_cast<uint8_t>((*code)[0]));
    at += length;
  }
}

// One event; returns the key it delivers, or no_key.
int32_t handle(Window& w, const SDL_Event& e, bool& redraw) {
  switch (e.type) {
    case SDL_QUIT:
      return window_closed;  // closing the window is the menu's exit
    case SDL_WINDOWEVENT:
      redraw = true;
      return no_key;
    case SDL_TEXTINPUT:
      take_text(w, e.text.text);
      return no_key;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F11) {
        toggle_fullscreen(w);
        redraw = true;
        return no_key;
      }
      return key_from_sdl(e.key.keysym);
    default:
      return no_key;
  }
}

// The cursor shows solid right after a key, then blinks.
void restart_blink(Window& w) {
  w.cursor_phase_on = true;
  w.next_blink = SDL_GetTicks() + cursor_blink_ms;
}

// SDL's drivers that show nothing and deliver no keys: a window on them
// would wait for good.
bool shows_nothing(const char* driver) {
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

bool start_driver() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  if (!shows_nothing(SDL_GetCurrentVideoDriver())) return true;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetError("the video driver %s shows no window", SDL_GetCurrentVideoDriver());
  return false;
}

// Only drivers that show a picture and deliver keys: SDL would otherwise
// fall back to its offscreen driver, which has neither. A driver the user
// names in SDL_VIDEODRIVER is taken as asked, unless it is one of those; an
// empty one names none.
bool start_video(char* error, size_t error_size) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && *asked) {
    if (shows_nothing(asked)) {
      SDL_SetError("the video driver %s shows no window", asked);
      return no_display("no display", error, error_size);
    }
    return start_driver() || no_display("video", error, error_size);
  }
  const char* drivers[] = {std::getenv("DISPLAY") ? "x11" : nullptr,
                           std::getenv("WAYLAND_DISPLAY") ? "wayland" : nullptr, "KMSDRM"};
  for (const char* driver : drivers) {
    if (!driver) continue;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);  // over an empty SDL_VIDEODRIVER
    if (start_driver()) return true;
  }
  return no_display("no display found", error, error_size);
}

void set_icon(SDL_Window* window, const WindowIcon* icon) {
  if (!icon || !icon->pixels || icon->width <= 0 || icon->height <= 0) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(icon->pixels), icon->width, icon->height, 32,
      icon->width * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

bool open_window(bool fullscreen, const WindowIcon* icon, char* error, size_t error_size) {
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);  // only the program's own messages
  if (!start_video(error, error_size)) return false;
  auto* w = new Window;
  int width = 0, height = 0;
  initial_size(width, height);
  w->window = SDL_CreateWindow("vergo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE);
  if (!w->window) return no_display("window", error, error_size);
  set_icon(w->window, icon);
  SDL_SetWindowMinimumSize(w->window, shown_width / 2, shown_height / 2);
  w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (w->renderer && software_gl(w->renderer)) {
    SDL_DestroyRenderer(w->renderer);
    w->renderer = nullptr;
  }
  if (!w->renderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // a shared-memory window surface
    w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w->renderer) return no_display("renderer", error, error_size);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_RenderSetLogicalSize(w->renderer, shown_width, shown_height);  // keeps 4:3, letterboxed
  w->texture = SDL_CreateTexture(w->renderer, SDL_PIXELFORMAT_ARGB8888,
                                 SDL_TEXTUREACCESS_STREAMING, screen_width, screen_height);
  if (!w->texture) return no_display("texture", error, error_size);
  if (fullscreen) enter_fullscreen(*w);
  SDL_StartTextInput();
  the_window = w;
  restart_blink(*w);
  return true;
}

void close_window() {
  if (!the_window) return;
  SDL_DestroyTexture(the_window->texture);
  SDL_DestroyRenderer(the_window->renderer);
  SDL_DestroyWindow(the_window->window);
  delete the_window;
  the_window = nullptr;
  close_window_bell();
  // The video subsystem stays up until the process ends: SDL wakes its own
  // event wait by a message sent to the window over a second connection, and
  // when the window is destroyed before the X server has taken the last one,
  // shutting video down reads the server's late error and Xlib ends the
  // program with status 1 instead of the menu's 0.
}

void present(const WindowView* view) {
  if (!the_window) return;
  the_window->view = view;
  render(*the_window);
}

int32_t wait_key(const WindowView* view) {
  if (!the_window) return window_closed;
  Window& w = *the_window;
  w.view = view;
  render(w);
  for (;;) {
    if (!w.typed.empty()) {
      const KeyCode k = w.typed.front();
      w.typed.pop_front();
      restart_blink(w);
      return k;
    }
    SDL_Event e;
    bool got = false, redraw = false;
    if (view->cursor_visible) {
      const Uint32 now = SDL_GetTicks();
      const int wait = w.next_blink > now ? static_cast<int>(w.next_blink - now) : 0;
      got = SDL_WaitEventTimeout(&e, std::max(wait, 1)) == 1;
      if (SDL_GetTicks() >= w.next_blink) {
        w.cursor_phase_on = !w.cursor_phase_on;
        w.next_blink = SDL_GetTicks() + cursor_blink_ms;
        render_blink(w);
      }
    } else {
      got = SDL_WaitEvent(&e) == 1;
    }
    const int32_t k = got ? handle(w, e, redraw) : no_key;
    if (k == window_closed) return k;
    if (k != no_key) {
      restart_blink(w);
      return k;
    }
    if (redraw) render(w);
  }
}

}  // namespace
}  // namespace platform

extern "C" const platform::WindowApi vergo_window_api = {
    sizeof(platform::WindowApi), platform::open_window, platform::close_window,
    platform::present,           platform::wait_key,    platform::ring_window_bell};
