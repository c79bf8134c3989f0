// The parameter list: its labels and values on the screen, the field walk of
// the editor, reading the texts into the problem, the error box.
#include <gtest/gtest.h>

#include <limits>

#include "control/main_loop.h"
#include "control/parameter_screen.h"
#include "control/value_texts.h"
#include "control_test_support.h"
#include "platform/cp866.h"
#include "platform/keyboard.h"
#include "platform/session_state.h"
#include "support/cell_text.h"

namespace {

using namespace control_test;
using namespace probe;
namespace key = platform::key;

// Labels exactly as the screen shows them: "Сосpедоточенная"
// holds a Latin p, "Pаспpеделенная нагpузка" a Latin P and two Latin p.
struct ListRow {
  int row;
  const char* label;
  // Four characters, '~' included, the form in which readable() gives a field's text back.
  const char* value;
};
// In field order: field n is element n - 1 and stands on row 16 + n. The walk test relies on this
// order for the texts that must stay unchanged.
const ListRow list_rows[control::parameter_count] = {
    {17, "Длина балки (м) . . . . . . .", "6.0~"},
    {18, "Сосpедоточенная сила (кН) . .", "20~~"},
    {19, "точка пpиложения (м)  . . . .", "5.0~"},
    {20, "Pаспpеделенная нагpузка (кН/м)", "10~~"},
    {21, "начало (м)  . . . . . . . . .", ".0~~"},
    {22, "конец (м)   . . . . . . . . .", "4.0~"},
    {23, "Сосpедоточенный момент (кН*м)", "40~~"},
    {24, "точка пpиложения (м)  . . . .", "6.0~"},
};

TEST(ParameterScreen, ShowsHeaderLabelsAndDefaultValuesInTheirCellsAndColours) {
  start_session({});
  control::ProgramState state;
  prepare_state(state);
  control::draw_parameter_screen(state.fields, state.settings);

  EXPECT_EQ(cells_text(15, 55, 16), "ПАРАМЕТРЫ ЗАДАЧИ");
  EXPECT_EQ(cells_colour(15, 55, 16), state.settings.header_colour);
  for (const ListRow& r : list_rows) {
    SCOPED_TRACE(r.row);
    // Thirty cells hold the longest label. The comparison takes a prefix in bytes, because a
    // Cyrillic letter is two bytes in UTF-8 and size() does not count cells.
    const std::string label = cells_text(r.row, 43, 30);
    const std::string expected_label = r.label;
    EXPECT_EQ(label.substr(0, expected_label.size()), expected_label);
    EXPECT_EQ(cells_text(r.row, 74, 6), platform::utf8_from_cp866("= " + value_text(r.value)));
    // Colours are counted in cells, so the length is given by hand: the label on row 20 is one
    // cell longer than the others.
    const int label_length = r.row == 20 ? 30 : 29;
    EXPECT_EQ(cells_colour(r.row, 43, label_length), state.settings.label_colour);
    EXPECT_EQ(cells_colour(r.row, 74, 6), state.settings.label_colour);
    EXPECT_EQ(platform::screen().cells[r.row - 1][72].colour, 0);  // column 73: untouched
  }
  // The look-alikes are the Latin letters themselves, not their Cyrillic twins.
  EXPECT_EQ(platform::screen().cells[17][45].code, 'p');
  EXPECT_EQ(platform::screen().cells[19][42].code, 'P');
  // The end mark and the blanks after it are never drawn.
  EXPECT_EQ(platform::screen().cells[16][72].code, ' ');
  // Colour 0 tells an untouched cell from a drawn blank, which the code ' ' alone could not do.
  EXPECT_EQ(platform::screen().cells[16][72].colour, 0);
}

// Walks of the editor: the keys, where it leaves, and which text was changed.
struct WalkCase {
  const char* name;
  int16_t start_field;
  Keys keys;
  // 9, one more than the last field, means the walk ran off the end of the list.
  int16_t left_at;
  int changed_field;     // 1..8, whose text became `changed_text`
  const char* changed_text;
};

TEST(EditParameters, WalksTheFieldsAndLeavesOnEscOrPastTheLast) {
  // A typed character goes in at the front and the text keeps its four places: "6.0~" with a 7
  // becomes "76.0", "10~~" with a 1 becomes "110~". In the fourth case enter and down each move on
  // by one field, from 2 to 4, so the 1 lands there.
  const WalkCase cases[] = {
      {"up from 1 wraps to 8", 1, Keys()({key::up}).typed("7")({key::escape}), 8, 8, "76.0"},
      {"down past 8 leaves", 7, Keys()({key::down, key::down}), 9, 0, ""},
      {"enter past 8 leaves", 8, Keys()({key::enter}), 9, 0, ""},
      {"esc stays where pressed", 2, Keys()({key::enter, key::down}).typed("1")({key::escape}), 4,
       4, "110~"},
      {"keys the editor ignores", 5, Keys()({key::page_up, key::f1}).typed("3")({key::escape}), 5,
       5, "3.0~"},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    start_session(c.keys);
    control::ProgramState state;
    prepare_state(state);
    // A copy, because edit_parameters() takes the field by reference and leaves in it the field
    // where the walk ended.
    int16_t field = c.start_field;
    control::edit_parameters(state.fields, field, state.settings);
    EXPECT_EQ(field, c.left_at);
    for (int i = 0; i < control::parameter_count; ++i) {
      // Field numbers start at 1, so a changed_field of 0 matches none and every text must be as
      // it was.
      std::string expected = i + 1 == c.changed_field ? c.changed_text : list_rows[i].value;
      EXPECT_EQ(readable(state.fields[i].value_text), expected) << "field " << i + 1;
    }
  }
}

// The label of the field being edited is told, without its dotted leader,
// in the screens' language.
TEST(EditParameters, TellsTheLabelOfTheFieldBeingEdited) {
  const std::pair<analysis::Language, const char*> cases[] = {
      {analysis::Language::russian, "точка пpиложения (м)"},
      {analysis::Language::english, "its point (m)"},
  };
  for (const auto& [language, label] : cases) {
    start_session(Keys()({key::down, key::escape}));
    control::ProgramState state;
    prepare_state(state, language);
    int16_t field = 2;
    control::edit_parameters(state.fields, field, state.settings);
    EXPECT_EQ(platform::session_state().focus, label);
  }
}

TEST(EditParameters, DrawsTheDoubleFrameAndTheHintBeforeEditing) {
  // Escape leaves at once, yet the frame and the hint stay on the screen to be checked after the
  // return.
  start_session(Keys()({key::escape}));
  control::ProgramState state;
  prepare_state(state);
  int16_t field = 1;
  control::edit_parameters(state.fields, field, state.settings);
  const int frame = state.settings.frame_colour;
  // The outer line runs along x = 328 and y = 172, the inner one two pixels further in at 330 and
  // 174.
  for (int y : {172, 260, 349}) EXPECT_EQ(pixel(328, y), frame) << y;
  for (int y : {174, 260, 349}) EXPECT_EQ(pixel(330, y), frame) << y;
  for (int x : {328, 420, 600, 639}) EXPECT_EQ(pixel(x, 172), frame) << x;
  for (int x : {330, 420, 600, 639}) EXPECT_EQ(pixel(x, 174), frame) << x;
  // Row 13 at 14 pixels a row covers y 168 to 181, and columns 55 to 70 at 8 pixels cover x 432 to
  // 559. The samples at 420 and 600 above lie clear of it.
  EXPECT_NE(pixel(500, 172), frame);  // the hint is written over the lines
  EXPECT_NE(pixel(329, 260), frame);  // two lines, not a band
  EXPECT_EQ(cells_text(13, 55, 16), " Выход  по  ESC ");
  EXPECT_EQ(cells_colour(13, 55, 16), state.settings.hint_colour);
}

TEST(ApplyValueTexts, ReadsEveryTextAndNamesTheFirstThatIsNoNumber) {
  control::ProgramState state;
  prepare_state(state);
  analysis::BeamProblem problem;
  // Values no text holds, so the checks below prove that the call wrote both members.
  problem.length_m = problem.force_x_m = -1.0f;
  ASSERT_EQ(control::apply_value_texts(state.fields, problem), 0);
  EXPECT_EQ(problem.length_m, 6.0f);
  EXPECT_EQ(problem.force_kn, 20);
  EXPECT_EQ(problem.force_x_m, 5.0f);
  EXPECT_EQ(problem.load_kn_per_m, 10);
  EXPECT_EQ(problem.load_start_m, 0.0f);
  EXPECT_EQ(problem.load_end_m, 4.0f);
  EXPECT_EQ(problem.moment_knm, 40);
  EXPECT_EQ(problem.moment_x_m, 6.0f);

  // Field 4 holds a letter, field 6 too; field 8 a comma, read after them.
  state.fields[3].value_text = value_text("1a~~");
  state.fields[5].value_text = value_text("x~~~");
  state.fields[7].value_text = value_text("2,5~");
  // Fields 4 and 6 are both wrong and the lower number is returned. Reading goes on after a bad
  // field, so field 8 still reaches the problem although the call reports an error.
  EXPECT_EQ(control::apply_value_texts(state.fields, problem), 4);
  EXPECT_EQ(readable(state.fields[3].value_text), "1a~~");  // kept as typed
  // The comma is turned into a point in the field's own text, not just in the value read.
  EXPECT_EQ(readable(state.fields[7].value_text), "2.5~");
  EXPECT_EQ(problem.moment_x_m, 2.5f);

  state.fields[3].value_text = value_text("7.9~");  // an integer drops its fraction
  // An exponent is accepted: 1E1 is 10.
  state.fields[5].value_text = value_text("1E1~");
  EXPECT_EQ(control::apply_value_texts(state.fields, problem), 0);
  EXPECT_EQ(problem.load_kn_per_m, 7);
  EXPECT_EQ(problem.load_end_m, 10.0f);
}

TEST(ShowInputError, PaintsTheRedBoxAtTheBeamAndItsTwoLinesOnRowsSixAndEight) {
  start_session({});
  const int16_t beam_y = 100;
  control::show_input_error(beam_y, drawing::russian_screen_texts());
  for (int x = 60; x < 580; ++x) {
    for (int y = 40; y < 142; ++y) {
      const bool inside = x >= 70 && x <= 570 && y >= beam_y - 50 && y <= beam_y + 32;
      const bool on_text = (y >= 70 && y <= 83 && x >= 208 && x < 424) ||
                           (y >= 98 && y <= 111 && x >= 136 && x < 504);
      if (on_text) continue;
      ASSERT_EQ(pixel(x, y) == 4, inside) << x << "," << y;
    }
  }
  EXPECT_EQ(cells_text(6, 27, 27), " ОШИБКА В ИСХОДНЫХ ДАННЫХ: ");
  EXPECT_EQ(cells_colour(6, 27, 27), 9);
  EXPECT_EQ(cells_text(8, 18, 46), " Проверьте длину балки и координаты нагрузок! ");
  EXPECT_EQ(cells_colour(8, 18, 46), 8);
}

}  // namespace
