// The page layout: a heading line with the page number, four framed cards
// one under another, and the sign conventions at the foot. A card holds the screen below the menu bar (at
// the screen's 4:3 shape) on its left, and its title and lines of text in
// the column beside it, each line wrapped to the column's width.
#include "control/variants_pdf.h"

#include "analysis/sign_conventions.h"
#include "control/screen_layout.h"
#include "control/variants_texts.h"
#include "platform/screen.h"

namespace control {
namespace {

using platform::PdfBox;
using platform::PdfFont;

constexpr double page_width = 595.276;  // A4 in points
constexpr double page_height = 841.89;
constexpr double margin = 36;
constexpr double heading_baseline = 30;
constexpr double heading_size = 9;
constexpr double cards_top = 44;
constexpr double card_gap = 10;
constexpr double footer_size = 7;  // the sign conventions under the cards, a line each
constexpr double footer_step = 8.5;
constexpr double footer_first_baseline = page_height - 26 - 3 * footer_step;
constexpr double cards_bottom = footer_first_baseline - footer_size - card_gap;
constexpr double card_width = page_width - 2 * margin;
constexpr double card_height =
    (cards_bottom - cards_top - (cards_per_page - 1) * card_gap) / cards_per_page;
constexpr double padding = 8;
constexpr double column_gap = 12;
constexpr double title_size = 13;
constexpr double question_size = 11;
constexpr double line_size = 8.5;
constexpr double line_step = 11.5;
constexpr double wrap_indent = 10;  // a wrapped line's continuation

// The screen under the menu bar; its 350 rows fill the height of a 4:3 screen.
constexpr int16_t picture_first_y = menu_bar.y2 + 1;
constexpr int16_t picture_last_y = platform::screen_height - 1;
constexpr double picture_height = card_height - 2 * padding;
constexpr double picture_width = picture_height * platform::screen_height /
                                 (picture_last_y - picture_first_y + 1) * 4.0 / 3.0;
constexpr double column_offset = padding + picture_width + column_gap;
constexpr double column_width = card_width - column_offset - padding;

void write_heading(VariantsPdf& pdf) {
  platform::PdfDocument& d = pdf.document;
  platform::write_text(d, margin, heading_baseline, heading_size, PdfFont::regular,
                       page_heading(pdf.answer_key, pdf.set, pdf.language));
  const std::string number = page_number(pdf.page, variants_pdf_pages(pdf.count), pdf.language);
  const double width = platform::text_width(d, heading_size, PdfFont::regular, number);
  platform::write_text(d, page_width - margin - width, heading_baseline, heading_size,
                       PdfFont::regular, number);
  const analysis::SignConventions signs = analysis::sign_conventions(pdf.language);
  double baseline = footer_first_baseline;
  for (const std::string* line : {&signs.load, &signs.couple, &signs.shear, &signs.moment}) {
    platform::write_text(d, margin, baseline, footer_size, PdfFont::regular, *line);
    baseline += footer_step;
  }
}

// The next card's box, on a new page when the page begun is full.
PdfBox next_card(VariantsPdf& pdf) {
  if (pdf.cards_on_page == cards_per_page) {
    platform::end_page(pdf.document);
    pdf.cards_on_page = 0;
  }
  if (pdf.cards_on_page == 0) {
    ++pdf.page;
    write_heading(pdf);
  }
  const double y = cards_top + pdf.cards_on_page * (card_height + card_gap);
  ++pdf.cards_on_page;
  return {margin, y, card_width, card_height};
}

// Frame, picture and title; returns the baseline of the column's next line.
double draw_card(VariantsPdf& pdf, const PdfBox& card, int number) {
  platform::PdfDocument& d = pdf.document;
  platform::draw_frame(d, card, 0.8);
  platform::place_screen(d, picture_first_y, picture_last_y,
                         {card.x + padding, card.y + padding, picture_width, picture_height});
  const double baseline = card.y + padding + title_size;
  platform::write_text(d, card.x + column_offset, baseline, title_size, PdfFont::bold,
                       card_title(number, pdf.language));
  return baseline + padding + question_size;
}

bool is_number(const std::string& word) {
  const std::size_t digit = word.starts_with('-') ? 1 : 0;
  return word.size() > digit && word[digit] >= '0' && word[digit] <= '9';
}

// "x = 3.5 м" stays on one row: no break next to "=" or after a number.
bool may_break_before(const std::string& row, const std::string& word) {
  const std::size_t last_space = row.rfind(' ');
  const std::string previous = last_space == std::string::npos ? row : row.substr(last_space + 1);
  return word != "=" && previous != "=" && !is_number(previous);
}

// The words of the line, as many to a row as fit the width (a row that
// may not break runs on); the continuation rows indented.
std::vector<std::string> wrapped(platform::PdfDocument& d, const std::string& line) {
  std::vector<std::string> rows(1);
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t space = line.find(' ', at);
    const std::string word = line.substr(at, space == std::string::npos ? space : space - at);
    at = space == std::string::npos ? line.size() : space + 1;
    const std::string longer = rows.back().empty() ? word : rows.back() + " " + word;
    const double room = column_width - (rows.size() > 1 ? wrap_indent : 0);
    if (!rows.back().empty() && may_break_before(rows.back(), word) &&
        platform::text_width(d, line_size, PdfFont::regular, longer) > room)
      rows.push_back(word);
    else
      rows.back() = longer;
  }
  return rows;
}

// Returns the baseline after the last row.
double write_lines(VariantsPdf& pdf, double x, double baseline,
                   const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::vector<std::string> rows = wrapped(pdf.document, line);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      platform::write_text(pdf.document, x + (i > 0 ? wrap_indent : 0), baseline, line_size,
                           PdfFont::regular, rows[i]);
      baseline += line_step;
    }
  }
  return baseline;
}

}  // namespace

int variants_pdf_pages(int count) {
  return 2 * ((count + cards_per_page - 1) / cards_per_page);
}

bool open_variants_pdf(VariantsPdf& pdf, platform::NewFile& file, const analysis::VariantSet& set,
                       int count, analysis::Language language, std::string& error) {
  pdf = VariantsPdf{};
  pdf.set = set;
  pdf.count = count;
  pdf.language = language;
  return platform::open_pdf(pdf.document, file, page_width, page_height,
                            page_heading(false, set, language), error);
}

void add_task_card(VariantsPdf& pdf, const VariantAnswer& answer) {
  const PdfBox card = next_card(pdf);
  const double baseline = draw_card(pdf, card, answer.number);
  const double x = card.x + column_offset;
  platform::write_text(pdf.document, x, baseline, question_size, PdfFont::bold,
                       card_question(pdf.language));
  write_lines(pdf, x, baseline + padding + line_step, problem_lines(answer.result.exact, pdf.language));
}

void begin_answer_key(VariantsPdf& pdf) {
  if (pdf.cards_on_page > 0) {
    platform::end_page(pdf.document);
    pdf.cards_on_page = 0;
  }
  pdf.answer_key = true;
}

void add_answer_card(VariantsPdf& pdf, const VariantAnswer& answer) {
  const PdfBox card = next_card(pdf);
  const double x = card.x + column_offset;
  const double below = write_lines(pdf, x, draw_card(pdf, card, answer.number),
                                   problem_lines(answer.result.exact, pdf.language));
  write_lines(pdf, x, below + padding, answer_lines(answer.result.exact, pdf.language));
}

bool close_variants_pdf(VariantsPdf& pdf, std::string& error) {
  return platform::close_pdf(pdf.document, error);
}

}  // namespace control
