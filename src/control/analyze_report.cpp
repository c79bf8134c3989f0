// The analyser's text report, written from the exact analysis (and from the
// grid analysis for --labels and --points); nothing is computed here. Its
// words come in the report's language, numbers with its decimal sign.
#include "control/analyze_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/sign_conventions.h"
#include "analysis/worked_phrases.h"
#include "analysis/worked_solution.h"
#include "control/analyze_grid_report.h"
#include "control/general_beam.h"

namespace control {
namespace {

using analysis::Language;

constexpr int column_gap = 2;
// Limits the sections heading and the table. The problem, the extremes and the solution follow
// analysis::worked_solution_width instead.
constexpr int console_width = 80;

// The words of one language. Each {} is a place that analysis::fill replaces with a number, so
// both languages need the same places in the same field. The tables name their fields, and a field
// left out would compile and print as nothing.
struct ReportWords {
  std::string_view signs, supports, clamp, at, check;
  // A beam of the general model: the clamp wherever it stands, the pin and
  // the roller named, the check about the far support or the free end.
  std::string_view clamp_at, at_pin, at_roller, check_model;
  std::string_view sections;  // the mark of a side that does not exist
  std::array<std::string_view, 6> headings;
  // A reason's enum value is its index here, so a new SectionReason needs a longer array and an
  // entry at the same position in both languages.
  std::array<std::string_view, 8> reasons;  // in SectionReason's order
  std::string_view extremes;
};

constexpr ReportWords russian = {
    .signs = "Правило знаков (единицы кН, м, кН·м):",
    .supports = "Реакции опор:",
    .clamp = "Реакции заделки при x = 0 м:",
    .at = ", при x = {} м",
    .check = "  проверка, сумма моментов относительно x = L: {} кН·м",
    .clamp_at = "Реакции заделки при x = {} м:",
    .at_pin = ", шарнирно-неподвижная опора, x = {} м",
    .at_roller = ", шарнирно-подвижная опора, x = {} м",
    .check_model = "  проверка, сумма моментов: {} кН·м",
    .sections = "Сечения (x в м, Q в кН, M в кН·м; —: этой стороны у конца балки нет):",
    .headings = {"x", "Q слева", "Q справа", "M слева", "M справа", "почему"},
    .reasons = {"конец", "опора", "сила P", "момент M0", "начало q", "конец q", "Q = 0",
                "M = 0"},
    .extremes = "Наибольшие значения и экстремумы:",
};

constexpr ReportWords english = {
    .signs = "Signs (units kN, m, kN·m):",
    .supports = "Reactions of the supports:",
    .clamp = "Reactions of the clamp at x = 0 m:",
    .at = ", at x = {} m",
    .check = "  check, sum of the moments about x = L: {} kN·m",
    .clamp_at = "Reactions of the clamp at x = {} m:",
    .at_pin = ", at the pin, x = {} m",
    .at_roller = ", at the roller, x = {} m",
    .check_model = "  check, sum of the moments: {} kN·m",
    .sections = "Sections (x in m, Q in kN, M in kN·m; —: no such side at an end of the beam):",
    .headings = {"x", "Q left", "Q right", "M left", "M right", "why"},
    .reasons = {"end", "support", "force P", "couple M0", "load q starts", "load q ends",
                "Q = 0", "M = 0"},
    .extremes = "Extremes:",
};

// The sections heading of each language explains this mark in its own text, so a change here must
// be made there too.
constexpr std::string_view no_side = "—";  // the side of a section that does not exist

// Any language other than Russian gets the English words.
const ReportWords& report_words(Language language) {
  return language == Language::russian ? russian : english;
}

// Every line gets its own line end, the last one included, so blocks can be joined directly and an
// empty list gives empty text.
std::string lines_text(const std::vector<std::string>& lines, std::string_view indent = "") {
  std::string out;
  for (const std::string& line : lines) out += std::string(indent) + line + "\n";
  return out;
}

std::string signs_text(Language language) {
  const analysis::SignConventions s = analysis::sign_conventions(language);
  return lines_text({std::string(report_words(language).signs), "  " + s.load, "  " + s.couple,
                     "  " + s.shear, "  " + s.moment});
}

// "R_B = 10 kN, downward": the magnitude with its real direction, as every
// summary gives a reaction.
std::string reaction_line(std::string_view name, double value, std::string_view unit,
                          std::string_view positive, std::string_view negative,
                          Language language) {
  const std::string magnitude = analysis::value_text(std::fabs(value), language);
  std::string line = "  " + std::string(name) + " = " + magnitude + " " + std::string(unit);
  // The printed text is tested, not the number, so a value that prints as 0 gets no direction,
  // whatever its sign.
  if (magnitude != "0") line += ", " + std::string(value < 0 ? negative : positive);
  return line;
}

// Reactions of a beam outside the program's own kinds. Their places are read from the reactions
// themselves, since supports may stand anywhere and the clamp at either end.
std::string model_reactions_text(const analysis::ExactBeam& e, Language language) {
  const ReportWords& w = report_words(language);
  const analysis::WorkedPhrases& ph = analysis::worked_phrases(language);
  std::string out;
  if (e.model.supports == analysis::Supports::pin_and_roller) {
    out = std::string(w.supports) + "\n";
    // The pin is reaction 0 and the roller reaction 1; the names R_A and R_B and the wording rest
    // on that order.
    for (size_t i = 0; i < 2; ++i)
      out += reaction_line(i == 0 ? "R_A" : "R_B", e.reactions[i].force_kn, ph.kn, ph.upward,
                           ph.downward, language) +
             analysis::fill(i == 0 ? w.at_pin : w.at_roller,
                            {analysis::place_text(e.reactions[i].x_m, language)}) +
             "\n";
  } else {
    // A clamp is a single reaction that carries both the force and the moment.
    const analysis::Reaction& clamp = e.reactions[0];
    out = analysis::fill(w.clamp_at, {analysis::place_text(clamp.x_m, language)}) + "\n";
    out += reaction_line("R_A", clamp.force_kn, ph.kn, ph.upward, ph.downward, language) + "\n";
    out += reaction_line("M_A", clamp.moment_knm, ph.knm, ph.counter_clockwise, ph.clockwise,
                         language) +
           "\n";
  }
  return out +
         analysis::fill(w.check_model, {analysis::value_text(e.equilibrium.residual_knm, language)}) +
         "\n";
}

std::string reactions_text(const analysis::ExactBeam& e, Language language) {
  // This test comes first because the code below reads e.typed, the beam as one of the program's
  // own kinds.
  if (!e.own_kind) return model_reactions_text(e, language);
  const ReportWords& w = report_words(language);
  const analysis::WorkedPhrases& ph = analysis::worked_phrases(language);
  std::string out;
  if (e.typed.beam_type == analysis::simply_supported) {
    out = std::string(w.supports) + "\n";
    for (size_t i = 0; i < 2; ++i)
      out += reaction_line(i == 0 ? "R_A" : "R_B", e.reactions[i].force_kn, ph.kn, ph.upward,
                           ph.downward, language) +
             analysis::fill(w.at, {analysis::place_text(e.reactions[i].x_m, language)}) + "\n";
  } else {
    const analysis::Reaction& clamp = e.reactions[0];
    // The place is part of the wording, x = 0, as a clamp of this kind stands only at the left;
    // nothing is filled in.
    out = std::string(w.clamp) + "\n";
    out += reaction_line("R_A", clamp.force_kn, ph.kn, ph.upward, ph.downward, language) + "\n";
    out += reaction_line("M_A", clamp.moment_knm, ph.knm, ph.counter_clockwise, ph.clockwise,
                         language) +
           "\n";
  }
  return out + analysis::fill(w.check, {analysis::value_text(e.equilibrium.residual_knm,
                                                             language)}) +
         "\n";
}

// A missing side and a zero are different answers: the first prints the dash, the second its
// number.
std::string side_text(const std::optional<double>& value, Language language) {
  return value ? analysis::value_text(*value, language) : std::string(no_side);
}

using Row = std::array<std::string, 6>;

// The six cells follow the order of the headings, and the reasons must stay last because
// sections_text aligns only the first five.
Row section_row(const analysis::Section& s, Language language) {
  const ReportWords& w = report_words(language);
  std::string why;
  for (analysis::SectionReason reason : s.reasons)
    why += (why.empty() ? "" : ", ") + std::string(w.reasons[static_cast<size_t>(reason)]);
  return {analysis::place_text(s.x_m, language), side_text(s.shear_left_kn, language),
          side_text(s.shear_right_kn, language), side_text(s.moment_left_knm, language),
          side_text(s.moment_right_knm, language), why};
}

// Pads by columns on the screen, not bytes: a Cyrillic letter takes two bytes in UTF-8 and the
// dash three, yet each fills one column. The lower bound of 0 keeps a text wider than the column
// from becoming a huge unsigned count.
std::string padded(const std::string& text, int width) {
  return std::string(static_cast<size_t>(std::max(0, width - analysis::text_columns(text))), ' ') +
         text;
}

// The reasons after the numbers; where they would pass the console's width
// they go on below, under the first of them.
std::string reasons_after(const std::string& numbers, const std::string& reasons) {
  const int column = analysis::text_columns(numbers);
  std::string out = numbers, rest = reasons;
  // With numbers 60 columns wide, "force P, couple M0, load q starts" would end at column 93. The
  // last separator within the 20 columns left is at 18, so "force P, couple M0," stays and "load q
  // starts" goes below, after 60 spaces.
  while (column + analysis::text_columns(rest) > console_width) {
    // The lower bound of 1 keeps the position valid when the numbers alone fill the console.
    const size_t cut = rest.rfind(", ", static_cast<size_t>(std::max(1, console_width - column)));
    // With no separator to break at, the rest stays on this line even if it is too wide; without
    // this exit the loop would not end.
    if (cut == std::string::npos || cut == 0) break;
    out += rest.substr(0, cut + 1) + "\n" + std::string(static_cast<size_t>(column), ' ');
    // Skips the comma, already printed, and the space after it.
    rest = rest.substr(cut + 2);
  }
  return out + rest + "\n";
}

// Numbers right-aligned under their headings, the reasons left-aligned last.
std::string sections_text(const analysis::ExactBeam& e, Language language) {
  const ReportWords& w = report_words(language);
  // Starts with one empty row for the headings, so they are measured and padded like the numbers
  // below them.
  std::vector<Row> rows = {{}};
  for (size_t c = 0; c < rows[0].size(); ++c) rows[0][c] = std::string(w.headings[c]);
  for (const analysis::Section& s : e.sections) rows.push_back(section_row(s, language));
  // Only the five number columns get a width. With values no wider than the English headings these
  // are 1, 6, 7, 6 and 7; with the leading space and six gaps of 2 the reasons start after 40
  // columns.
  std::array<int, 5> widths = {};
  for (const Row& row : rows)
    for (size_t c = 0; c < widths.size(); ++c)
      widths[c] = std::max(widths[c], analysis::text_columns(row[c]));
  std::string out;
  for (const std::string& line : analysis::wrap_line(w.sections, console_width))
    out += line + "\n";
  for (const Row& row : rows) {
    std::string line = " ";
    for (size_t c = 0; c < widths.size(); ++c)
      line += std::string(column_gap, ' ') + padded(row[c], widths[c]);
    out += reasons_after(line + std::string(column_gap, ' '), row[5]);
  }
  return out;
}

// The extremes, wrapped to the console's width as the solution is.
std::string extremes_text(const analysis::ExactBeam& e, Language language) {
  std::vector<std::string> lines;
  for (const std::string& line : analysis::extremes_in_words(e, language))
    for (std::string& part : analysis::wrap_line(line, analysis::worked_solution_width))
      lines.push_back(part);
  return std::string(report_words(language).extremes) + "\n" + lines_text(lines);
}

}  // namespace

// Joins the blocks in reading order. Those up to the sections add a blank line after themselves,
// while the optional parts put one before, so the report does not end in an empty line.
std::string text_report(const AnalyzeResult& r, const ReportOptions& options) {
  const analysis::ExactBeam& e = r.exact;
  const Language language = options.language;
  std::string out;
  for (const std::string& line : e.own_kind ? analysis::problem_in_words(e, language)
                                            : general_problem_words(e, language))
    for (const std::string& part : analysis::wrap_line(line, analysis::worked_solution_width))
      out += part + "\n";
  out += signs_text(language) + "\n";
  out += reactions_text(e, language) + "\n";
  out += sections_text(e, language) + "\n";
  out += extremes_text(e, language);
  // The grid parts read the grid analysis, which a result has only when on_grid is set, so the
  // option alone is not enough.
  if (options.labels && r.on_grid) out += "\n" + grid_labels_text(r);
  if (options.points && r.on_grid) out += "\n" + grid_points_text(r);
  // The solution's lines are printed as they come, without wrapping here.
  if (options.steps)
    out += "\n" + lines_text(e.own_kind ? analysis::worked_solution(e, language)
                                        : general_solution(e, language));
  return out;
}

}  // namespace control
