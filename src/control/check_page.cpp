// The check screen: the pager's rows and colours (title, text, hint) with
// the parameter editor's fields. The marks are drawn from the checker's
// result; a field edited after a check loses its mark until the next one.
#include "control/check_page.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analysis/answer_checker.h"
#include "analysis/answer_quantities.h"
#include "analysis/checked_beam.h"
#include "analysis/exact_beam.h"
#include "analysis/mistake_phrases.h"
#include "control/answer_value.h"
#include "control/check_report.h"
#include "control/screen_styles.h"
#include "platform/cp866.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "widgets/field_editor.h"
#include "widgets/number_text.h"
#include "widgets/text_boxes.h"

namespace control {
namespace {

// Rows and columns count from 1. A full page of 19 lines fills rows 4 to 22, which leaves row 23
// blank above the score; a larger check_page_lines would run into it.
constexpr int16_t title_row = 1, intro_row = 2, first_row = 4, score_row = 24, hint_row = 25;
// The field covers columns 14 to 23. The verdict has columns 26 to 36 before the sentence, which
// is drawn after it and would cover a longer one; the sentence has the 44 columns from 37 to 80.
constexpr int16_t name_column = 2, equals_column = 12, field_column = 14, verdict_column = 26,
                  sentence_column = 37;
constexpr int16_t field_width = 10;
constexpr int16_t page_columns = 80;

// Handed to the field editor as further keys that end an edit. next_field must know what each of
// them does; F10 is handled by its default case.
constexpr platform::KeyCode page_keys[] = {platform::key::page_down, platform::key::page_up,
                                           platform::key::f10};

// One line's mark once checked: the verdict and the sentence, UTF-8.
struct LineMark {
  std::string verdict, sentence;
};

// texts and settings refer into the ProgramState, so typing changes the kept sheet directly and
// nothing is copied back on leaving. The state must outlive the page. texts, and marks once
// filled, run parallel to asked.
struct CheckPage {
  analysis::CheckedBeam beam;
  std::vector<analysis::AskedQuantity> asked;
  std::vector<std::string>& texts;
  std::vector<LineMark> marks;  // empty before the first check
  std::string score;
  const DisplaySettings& settings;
};

int16_t page_of(int field) { return static_cast<int16_t>(field / check_page_lines); }
// Fields are numbered from 0 across all pages: field 20 is on page 1, in row 4 + 20 % 19 = 5.
int16_t row_of(int field) { return static_cast<int16_t>(first_row + field % check_page_lines); }
// Division rounded up: 19 quantities give 37 / 19 = 1 page, 20 give 38 / 19 = 2.
int16_t page_count(const CheckPage& p) {
  return static_cast<int16_t>((p.asked.size() + check_page_lines - 1) / check_page_lines);
}

// Cutting comes after the conversion to code page 866, where a byte is a column; cutting the UTF-8
// text could split a letter. From column 37 at most 81 - 37 = 44 bytes are kept.
void put(int16_t row, int16_t column, const std::string& utf8, int16_t colour) {
  std::string text = platform::cp866(utf8);
  text.resize(std::min<size_t>(text.size(), static_cast<size_t>(page_columns + 1 - column)));
  widgets::put_text_at(row, column, text, colour);
}

void draw_line(const CheckPage& p, int field) {
  const DisplaySettings& s = p.settings;
  const int16_t row = row_of(field);
  // Blanking the whole row first is what removes an old verdict and sentence when the line is
  // redrawn after an edit.
  put(row, 1, std::string(page_columns, ' '), s.label_colour);
  put(row, name_column, p.asked[static_cast<size_t>(field)].name, s.label_colour);
  put(row, equals_column, "=", s.label_colour);
  // The typed text is already in code page 866, so it skips put and its conversion from UTF-8.
  widgets::put_text_at(row, field_column, p.texts[static_cast<size_t>(field)], s.field_text_colour);
  if (p.marks.empty()) return;
  const LineMark& mark = p.marks[static_cast<size_t>(field)];
  put(row, verdict_column, mark.verdict, s.header_colour);
  put(row, sentence_column, mark.sentence, s.hint_colour);
}

void draw_page(const CheckPage& p, int16_t page) {
  const DisplaySettings& s = p.settings;
  platform::clear_screen();
  const drawing::ScreenTexts& texts = *s.texts;
  put(title_row, 1, std::string(texts.check_title), s.header_colour);
  const std::string number = std::to_string(page + 1) + "/" + std::to_string(page_count(p));
  // Set flush right: "1/2" starts at column 81 - 3 = 78 and ends in column 80.
  put(title_row, static_cast<int16_t>(page_columns + 1 - number.size()), number, s.header_colour);
  put(intro_row, 1, std::string(texts.check_intro), s.label_colour);
  const int first = page * check_page_lines;
  // The last page may be short: with 25 quantities, page 1 runs from field 19 up to, but not
  // including, min(38, 25) = 25.
  const int last = std::min<int>(first + check_page_lines, static_cast<int>(p.asked.size()));
  for (int field = first; field < last; ++field) draw_line(p, field);
  if (!p.score.empty()) put(score_row, name_column, p.score, s.header_colour);
  put(hint_row, 1, std::string(texts.check_hint), s.hint_colour);
}

// The field's value with its fill marks taken as blanks.
AnswerRead read_field(std::string text, double& value) {
  // text is a copy, so the fill marks stay in the student's field while the number is read.
  std::replace(text.begin(), text.end(), widgets::fill_mark, ' ');
  return read_answer_value(text, value);
}

void check(CheckPage& p) {
  std::vector<std::optional<double>> given(p.asked.size());
  std::vector<bool> unreadable(p.asked.size(), false);
  for (size_t i = 0; i < p.asked.size(); ++i) {
    double value = 0.0;
    const AnswerRead read = read_field(p.texts[i], value);
    if (read == AnswerRead::value) given[i] = value;
    // The checker receives no value for both a blank and a malformed field. This flag keeps them
    // apart, so that the second shows "not a number" in place of the checker's verdict.
    unreadable[i] = read == AnswerRead::malformed;
  }
  const analysis::CheckResult result = analysis::check_answers(p.beam, p.asked, given);
  const drawing::ScreenTexts& texts = *p.settings.texts;
  const analysis::Language language = texts.language;
  p.marks.clear();
  for (size_t i = 0; i < p.asked.size(); ++i) {
    const analysis::AnswerMark& mark = result.marks[i];
    p.marks.push_back({unreadable[i] ? std::string(texts.check_not_a_number)
                                     : analysis::verdict_word(mark.verdict, language),
                       analysis::mark_sentence(mark, language)});
  }
  p.score = analysis::score_text(result.right, result.asked, language);
}

// The answers of this problem typed before, or blank fields.
void take_texts(ProgramState& state, size_t count) {
  const std::string key = problem_options(state.problem);
  CheckSheet& sheet = state.check_sheet;
  // The options text stands for the problem, so coming back to the same problem keeps the answers.
  // The count is compared too, because the page indexes texts by the position in asked.
  if (sheet.problem_key == key && sheet.texts.size() == count) return;
  sheet.problem_key = key;
  sheet.texts.assign(count, std::string(field_width, widgets::fill_mark));
}

// The field a key moves to; -1 to check.
int next_field(platform::KeyCode key, int field, int count) {
  switch (key) {
    case platform::key::enter:
      return field + 1 < count ? field + 1 : -1;
    case platform::key::down:
      return (field + 1) % count;
    case platform::key::up:
      // Adding count keeps the remainder from going negative: up from field 0 of 25 gives 24.
      return (field + count - 1) % count;
    case platform::key::page_down:
      // Goes to the first field of the next page, or to the last field when there is none: with 25
      // fields, 0 leads to 19 and 19 leads to min(24, 38) = 24.
      return std::min(count - 1, (page_of(field) + 1) * check_page_lines);
    case platform::key::page_up:
      return std::max(0, (page_of(field) - 1) * check_page_lines);
    default:  // F10
      return -1;
  }
}

}  // namespace

void run_check_page(ProgramState& state) {
  // Saved before the first drawing, because this snapshot is what Esc puts back.
  const platform::ScreenSnapshot before = platform::save_screen();
  const analysis::CheckedBeam beam =
      analysis::checked_beam(analysis::analyse_exact_beam(state.problem));
  std::vector<analysis::AskedQuantity> asked = analysis::asked_quantities(beam);
  // Must run before the page is built: it sizes the texts that the page refers to, and asked is
  // moved away in the next statement.
  take_texts(state, asked.size());
  CheckPage page{beam, std::move(asked), state.check_sheet.texts, {}, "", state.settings};
  const widgets::FieldStyle style = check_field_style(state.settings);
  const int count = static_cast<int>(page.asked.size());
  int field = 0;
  draw_page(page, 0);
  for (;;) {
    std::string& text = page.texts[static_cast<size_t>(field)];
    // The editor changes the text in place, so a copy is needed to tell a real edit from a mere
    // move through the field.
    const std::string typed = text;
    const platform::KeyCode key =
        widgets::edit_field_or_key(text, row_of(field), field_column, field_width, style, page_keys);
    if (key == platform::key::escape) break;
    if (text != typed && !page.marks.empty()) {
      // An empty mark keeps the other marks at their indices and draws as nothing.
      page.marks[static_cast<size_t>(field)] = {};
      draw_line(page, field);
    }
    const int next = next_field(key, field, count);
    if (next < 0) {
      check(page);
      // A check can change every mark and the score, so the whole page is redrawn; the field stays
      // where it was.
      draw_page(page, page_of(field));
      continue;
    }
    // A move within the page needs no redraw, as its lines are already on the screen.
    if (page_of(next) != page_of(field)) draw_page(page, page_of(next));
    field = next;
  }
  platform::show_text_cursor(false);
  platform::restore_screen(before);
}

}  // namespace control
