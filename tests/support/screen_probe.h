// Reads back what the headless screen holds, for the tests of every folder:
// a fresh screen driven by keys, its pixels and runs of pixels, and its text
// cells with their colours. Rows and columns of cells count from 1.
#pragma once

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace probe {

// A fresh headless session in the graphics mode whose script is these keys.
void start_screen(const std::vector<platform::KeyCode>& keys = {});

// The colour index at (x, y); -1 off the screen.
int pixel(int x, int y);

// True when every pixel of the column x from y1 to y2 (either order) has the colour.
bool column_is(int x, int y1, int y2, int colour);
// True when every pixel of the row y from x1 to x2 (either order) has the colour.
bool row_is(int y, int x1, int x2, int colour);
// How many pixels of the box (corners included) have the colour.
int count_in_box(int x1, int y1, int x2, int y2, int colour);

const platform::TextCell& cell(int row, int column);
int cell_colour(int row, int column);
// The one colour of `count` cells from (row, column), or -1 when they differ.
int cells_colour(int row, int column, int count);

// Where a test leaves screenshots for a person to look at, in the build tree.
std::string shot_path(const std::string& name);
// Writes the screen there as `name`; a failed write fails the test.
void save_shot(const std::string& name);

}  // namespace probe
