// The 640 x 350, 16-colour screen with its 25 x 80 text grid of 8 x 14 cells.
// Everything above the platform draws through these procedures; the window
// and the headless mode both present the framebuffer they fill.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

constexpr int16_t screen_width = 640;
constexpr int16_t screen_height = 350;
constexpr int16_t text_rows = 25;
constexpr int16_t text_columns = 80;
constexpr int16_t cell_width = 8;
constexpr int16_t cell_height = 14;

constexpr int16_t graphics_mode = 16;  // set_video_mode: the 640 x 350 mode
constexpr int16_t startup_mode = -1;   // set_video_mode: back to the start-up mode

// What draw_rectangle and draw_ellipse paint: the outline or the whole shape.
enum class Shape : int16_t { border = 2, filled = 3 };

// What one text cell last received from put_text.
struct TextCell {
  uint8_t code = 32;    // code page 866 character
  uint8_t colour = 0;   // text colour it was written in
};

// The whole screen as the program left it; tests and screenshots read it.
struct ScreenState {
  uint8_t pixels[screen_height][screen_width] = {};  // colour indices 0..15
  TextCell cells[text_rows][text_columns] = {};
  uint32_t background_colour = 0;  // 0x00BBGGRR, components 0..63: what index 0 shows
  uint8_t draw_colour = 15;
  uint8_t text_colour = 7;
  int16_t current_x = 0, current_y = 0;  // current point of move_to / line_to
  int16_t text_row = 1, text_column = 1;  // where put_text writes next
  bool cursor_visible = false;
  int16_t cursor_shape = 7;
  int16_t video_mode = startup_mode;
  uint32_t bells_rung = 0;
};

// The one screen. Read-only view for tests, screenshots and backends.
const ScreenState& screen();

// Forgets everything drawn: a fresh screen in the start-up mode (tests).
void reset_screen();

// The screen kept aside while a page covers it: the framebuffer, the text
// grid and the drawing state (colours, points, cursor, background colour).
struct ScreenSnapshot {
  std::unique_ptr<const ScreenState> kept;
};

// Called before a page is drawn over the screen; returns the screen as it stands.
ScreenSnapshot save_screen();
// Puts back everything save_screen kept; the video mode and the bell count
// stay as they are. The next key read presents the restored picture.
void restore_screen(const ScreenSnapshot& snapshot);

// 16 enters the graphics mode (opens the window); -1 restores the start-up mode.
void set_video_mode(int16_t mode);
// Whole screen in index 0; the text cells become blanks.
void clear_screen();
// Sets what index 0 shows (0x00BBGGRR, 0..63 each); returns the previous value.
uint32_t set_background_colour(uint32_t colour);

// Colours are reduced to their low four bits. Each setter returns the previous colour.
int16_t set_draw_colour(int16_t colour);
int16_t get_draw_colour();
int16_t set_text_colour(int16_t colour);
int16_t get_text_colour();

// Text grid: row 1..25, column 1..80.
void set_text_position(int16_t row, int16_t column);
// Paints each cell whole (glyph in the text colour, the rest in index 0) and
// leaves the position just after the last cell written. Bytes are code page 866.
void put_text(std::string_view text);
// Returns the previous state.
bool show_text_cursor(bool visible);
// Shape 7: scan lines 0..7 of the cell. Returns the previous shape.
int16_t set_text_cursor_shape(int16_t shape);

// Pixels: origin top-left; every write is clipped to the screen.
void move_to(int16_t x, int16_t y);
void line_to(int16_t x, int16_t y);  // both ends lit; the current point moves there
void set_pixel(int16_t x, int16_t y);
void draw_rectangle(Shape shape, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void draw_ellipse(Shape shape, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Arc of the ellipse inscribed in the first box, counter-clockwise on the
// screen from the ray centre->(x3, y3) to the ray centre->(x4, y4).
void draw_arc(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
              int16_t x4, int16_t y4);

// The colour the screen shows for index 0..15, as 0x00RRGGBB with 0..255 components.
uint32_t palette_rgb(uint8_t index);

}  // namespace platform
