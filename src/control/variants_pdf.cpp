// The page layout: a heading line with the page number, then either four
// framed task cards one under another or one framed key card filling the
// page. A task card holds its words in a column on the left and the free
// body on the right, the name line across its foot; a key card its words
// in two columns, the figure under them and the table of sections last.
#include "control/variants_pdf.h"

#include <algorithm>

#include "analysis/sign_conventions.h"
#include "control/variants_card_words.h"
#include "control/variants_texts.h"
#include "drawing/figure_layout.h"

namespace control {
namespace {

using platform::PdfBox;
using platform::PdfFont;

// Lays out the variants' document card by card, in points measured down from the top of the page.
// VariantsPdf carries the state between calls: the open document, the page number, the cards
// already on the page and whether the key has begun. next_card turns that state into a box and
// starts pages as needed, and the add functions fill the box. The calls must run in order: open,
// the task cards, begin_answer_key, the answer cards, close.
constexpr double page_width = 595.276;  // A4 in points
constexpr double page_height = 841.89;
constexpr double margin = 36;
constexpr double heading_baseline = 30;
constexpr double heading_size = 9;
constexpr double cards_top = 44;
constexpr double cards_bottom = page_height - 30;
constexpr double card_gap = 10;
constexpr double card_width = page_width - 2 * margin;
// The gaps lie only between cards, so there is one fewer than cards. With four: (811.89 - 44 - 30)
// / 4, about 184.5 points each.
constexpr double task_card_height =
    (cards_bottom - cards_top - (cards_per_page - 1) * card_gap) / cards_per_page;
constexpr double padding = 8;
constexpr double column_width = 196;  // a task card's words
constexpr double title_size = 13;
constexpr double question_size = 10.5;
constexpr double line_size = 8.5;
constexpr double line_step = 11;
constexpr double signs_size = 8;
constexpr double signs_step = 9.5;
constexpr double wrap_indent = 10;  // a wrapped line's continuation
constexpr double key_figure_height = 450;
constexpr double footer_size = 7;  // the sign conventions at the key page's foot
constexpr double footer_step = 8.5;

void write_heading(VariantsPdf& pdf) {
  platform::PdfDocument& d = pdf.document;
  platform::write_text(d, margin, heading_baseline, heading_size, PdfFont::regular,
                       page_heading(pdf.answer_key, pdf.set, pdf.language));
  // The total comes from the count given at opening, so exactly that many task cards and answer
  // cards must be added for it to hold.
  const std::string number = page_number(pdf.page, variants_pdf_pages(pdf.count), pdf.language);
  const double width = platform::text_width(d, heading_size, PdfFont::regular, number);
  platform::write_text(d, page_width - margin - width, heading_baseline, heading_size,
                       PdfFont::regular, number);
}

void write_footer(VariantsPdf& pdf) {
  const analysis::SignConventions signs = analysis::sign_conventions(pdf.language);
  // Four lines have three steps between them, so the last baseline lands one padding above the
  // bottom of the card.
  double baseline = cards_bottom - 3 * footer_step - padding;
  for (const std::string* line : {&signs.load, &signs.couple, &signs.shear, &signs.moment}) {
    platform::write_text(pdf.document, margin + padding, baseline, footer_size, PdfFont::regular,
                         *line);
    baseline += footer_step;
  }
}

// The next card's box, on a new page when the page begun is full.
PdfBox next_card(VariantsPdf& pdf) {
  const int per_page = pdf.answer_key ? 1 : cards_per_page;
  // A full page is ended only when another card needs room, so no empty page follows a last page
  // that is exactly full.
  if (pdf.cards_on_page == per_page) {
    platform::end_page(pdf.document);
    pdf.cards_on_page = 0;
  }
  // True for the first card of all, after a full page and after begin_answer_key, so each page
  // gets its heading once.
  if (pdf.cards_on_page == 0) {
    ++pdf.page;
    write_heading(pdf);
  }
  const double height = pdf.answer_key ? cards_bottom - cards_top : task_card_height;
  // The third task card has two before it: 44 + 2 * (184.5 + 10), about 433 points down.
  const double y = cards_top + pdf.cards_on_page * (height + card_gap);
  ++pdf.cards_on_page;
  return {margin, y, card_width, height};
}

// Looks only at the first character after an optional minus: "-5" and "3.5" count as numbers, a
// lone "-" does not.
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
std::vector<std::string> wrapped(platform::PdfDocument& d, const std::string& line, double size,
                                 double width) {
  // Starting with one empty row keeps rows.back() valid, and an empty line still takes up one row.
  std::vector<std::string> rows(1);
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t space = line.find(' ', at);
    const std::string word = line.substr(at, space == std::string::npos ? space : space - at);
    at = space == std::string::npos ? line.size() : space + 1;
    const std::string longer = rows.back().empty() ? word : rows.back() + " " + word;
    // Continuation rows are written indented, so they have that much less room: 186 points in a
    // column of 196.
    const double room = width - (rows.size() > 1 ? wrap_indent : 0);
    // A word goes on a new row only when the row has text, a break is allowed there and the joined
    // row is too wide. A single word wider than the column therefore stays whole.
    if (!rows.back().empty() && may_break_before(rows.back(), word) &&
        platform::text_width(d, size, PdfFont::regular, longer) > room)
      rows.push_back(word);
    else
      rows.back() = longer;
  }
  return rows;
}

// Where a block of text goes: its left edge and wrapping width, with the font size and the
// distance between baselines.
struct TextColumn {
  double x, width, size, step;
};

// Returns the baseline after the last row.
double write_lines(VariantsPdf& pdf, const TextColumn& column, double baseline,
                   const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::vector<std::string> rows = wrapped(pdf.document, line, column.size, column.width);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      platform::write_text(pdf.document, column.x + (i > 0 ? wrap_indent : 0), baseline,
                           column.size, PdfFont::regular, rows[i]);
      baseline += column.step;
    }
  }
  return baseline;
}

// The figure gets an empty title because the card writes its own above it.
drawing::FigureLayout card_figure(const VariantAnswer& answer, analysis::Language language,
                                  drawing::FigurePart part, double width, double height) {
  drawing::FigureStyle style{language, false, part, ""};
  drawing::FigureLayout layout = drawing::layout_figure(answer.result.exact, width, height, style);
  layout.picture.background.reset();  // the page is white: no box over the frame
  return layout;
}

// The table of sections: a column each, numbers right-aligned under their header.
void write_section_table(VariantsPdf& pdf, const analysis::ExactBeam& beam, double x,
                         double baseline) {
  platform::PdfDocument& d = pdf.document;
  const std::vector<std::string> header = section_table_header(pdf.language);
  const double column = (card_width - 2 * padding) / static_cast<double>(header.size());
  auto write_row = [&](const std::vector<std::string>& cells, PdfFont font) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // Each cell ends one padding short of its column's right edge, which keeps neighbouring
      // numbers apart.
      const double right = x + column * static_cast<double>(i + 1) - padding;
      platform::write_text(d, right - platform::text_width(d, line_size, font, cells[i]),
                           baseline, line_size, font, cells[i]);
    }
    baseline += line_step;
  };
  write_row(header, PdfFont::bold);
  // write_row has already moved the baseline on, so one step is taken back to put the rule 3
  // points under the header; a box of no height draws as a line.
  platform::draw_frame(d, {x, baseline - line_step + 3, card_width - 2 * padding, 0}, 0.4);
  for (const std::vector<std::string>& row : section_table_rows(beam, pdf.language))
    write_row(row, PdfFont::regular);
}

}  // namespace

// Task pages are rounded up, then one key page is added per variant: 30 variants take 33 / 4 = 8
// pages and 30 more, 38 in all.
int variants_pdf_pages(int count) { return (count + cards_per_page - 1) / cards_per_page + count; }

bool open_variants_pdf(VariantsPdf& pdf, platform::NewFile& file, const analysis::VariantSet& set,
                       int count, analysis::Language language, std::string& error) {
  // Clears whatever an earlier document left, so that page and card counting start afresh.
  pdf = VariantsPdf{};
  pdf.set = set;
  pdf.count = count;
  pdf.language = language;
  return platform::open_pdf(pdf.document, file, page_width, page_height,
                            page_heading(false, set, language), error);
}

void add_task_card(VariantsPdf& pdf, const VariantAnswer& answer) {
  const PdfBox card = next_card(pdf);
  platform::PdfDocument& d = pdf.document;
  platform::draw_frame(d, card, 0.8);
  const double x = card.x + padding;
  double baseline = card.y + padding + title_size;
  platform::write_text(d, x, baseline, title_size, PdfFont::bold,
                       card_title(answer.number, pdf.language));
  baseline += padding + question_size;
  platform::write_text(d, x, baseline, question_size, PdfFont::bold, card_question(pdf.language));
  baseline = write_lines(pdf, {x, column_width, line_size, line_step}, baseline + line_step + 2,
                         problem_lines(answer.result.exact, pdf.language));
  // The signs follow the problem's last row, so they move down when the problem wraps onto more
  // rows.
  write_lines(pdf, {x, column_width, signs_size, signs_step}, baseline + 3,
              {card_signs(pdf.language)});
  // Placed from the card's foot, so the name line sits at the same height on every task card.
  platform::write_text(d, x, card.y + card.height - padding, line_size, PdfFont::regular,
                       card_name_line(pdf.language));
  const double figure_x = card.x + padding + column_width + padding;
  const double figure_width = card.x + card.width - figure_x;
  // Leaves the foot of the card free, as the name line may run on under the figure.
  const double figure_height = card.height - padding - line_step - 4;
  const drawing::FigureLayout figure = card_figure(answer, pdf.language, drawing::FigurePart::task,
                                                   figure_width, figure_height);
  platform::place_picture(d, figure.picture, figure_x, card.y + 2);
}

void begin_answer_key(VariantsPdf& pdf) {
  // The last task page may be only partly filled. It has to end and the count return to 0 before
  // the key begins, or next_card would put the first key card on that page, below its task cards.
  if (pdf.cards_on_page > 0) {
    platform::end_page(pdf.document);
    pdf.cards_on_page = 0;
  }
  pdf.answer_key = true;
}

void add_answer_card(VariantsPdf& pdf, const VariantAnswer& answer) {
  const PdfBox card = next_card(pdf);
  platform::PdfDocument& d = pdf.document;
  platform::draw_frame(d, card, 0.8);
  const double x = card.x + padding, half = (card.width - 2 * padding) / 2;
  double baseline = card.y + padding + title_size;
  platform::write_text(d, x, baseline, title_size, PdfFont::bold,
                       card_title(answer.number, pdf.language));
  baseline += padding + line_size;
  // The left column gives up one padding as the gap between the two.
  const TextColumn left{x, half - padding, line_size, line_step};
  const TextColumn right{x + half, half, line_size, line_step};
  // The columns start level, and the figure goes under whichever ends lower.
  const double below = std::max(
      write_lines(pdf, left, baseline, problem_lines(answer.result.exact, pdf.language)),
      write_lines(pdf, right, baseline, answer_lines(answer.result.exact, pdf.language)));
  const drawing::FigureLayout figure = card_figure(
      answer, pdf.language, drawing::FigurePart::answer, card.width - 2, key_figure_height);
  // below is the next free baseline, so this puts the figure's top 4 points under the last row
  // written; the 1 point at each side keeps it within the frame.
  platform::place_picture(d, figure.picture, card.x + 1, below - line_step + 4);
  write_section_table(pdf, answer.result.exact, x,
                      below - line_step + 4 + key_figure_height + line_step);
  write_footer(pdf);
}

// Called for its effect: measuring text makes the document load the font, and the width is
// dropped. It needs an open document and must run before the cards are written on another thread.
void warm_up_fonts(VariantsPdf& pdf) {
  for (const PdfFont font : {PdfFont::regular, PdfFont::bold})
    platform::text_width(pdf.document, line_size, font, card_question(pdf.language));
}

// The last page is still open here, since next_card ends a page only when another card follows.
bool close_variants_pdf(VariantsPdf& pdf, std::string& error) {
  return platform::close_pdf(pdf.document, error);
}

}  // namespace control
