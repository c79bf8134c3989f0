// The title screen's texts, cells and frames.
#include "drawing/title_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"
#include "platform/session.h"
#include "support/cell_text.h"
#include "support/screen_probe.h"

namespace {

TEST(TitleScreen, TextsStandInTheirCellsOnCyan) {
  // The session must be running and the graphics mode set before the screen is drawn, for the
  // checks below read what drawing left in the session's cells and pixels.
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
  drawing::show_title_screen(drawing::russian_screen_texts());
  EXPECT_EQ(platform::screen().background_colour, 0x002A2A00u);
  probe::expect_cells(25, 22, "ДЛЯ ПРОДОЛЖЕНИЯ НАЖМИТЕ ЛЮБУЮ КЛАВИШУ", 8);
  // Seven letters and 49 spaces are 56 cells, columns 13 to 68, so column 69 must be blank.
  probe::expect_cells(3, 13, "ОРВИНТА" + std::string(49, ' '), 8);
  EXPECT_EQ(probe::cells(3, 69, 1), " ") << "the maker line ends in column 68";
  EXPECT_EQ(probe::pixel(11, 100), 8) << "outer double frame";
  // Cells are 8 by 14 pixels, which puts this point at x = 155, y = 168.
  EXPECT_EQ(probe::pixel(8 * 20 - 5, 14 * 12), 12) << "inner frame";
  probe::expect_cells(11, 23, "    ДЕМОНСТРАЦИЯ ПОСТРОЕНИЯ ЭПЮР    ", 1);
  probe::expect_cells(12, 23, "ИЗГИБАЮЩИХ МОМЕНТОВ И ПОПЕРЕЧНЫХ СИЛ", 1);
  probe::expect_cells(13, 23, "       В ОДНОПРОЛЕТНОЙ БАЛКЕ        ", 1);
  probe::save_shot("title_screen.png");
}

}  // namespace
