// The analyser's text report, written from the exact analysis (and from the
// grid analysis for --labels and --points); nothing is computed here.
#include "control/analyze_report.h"

#include <algorithm>
#include <array>
#include <vector>

#include "analysis/sign_conventions.h"
#include "analysis/worked_solution.h"
#include "control/analyze_grid_report.h"

namespace control {
namespace {

using analysis::value_text;

constexpr std::string_view no_side = "—";  // the side of a section that does not exist
constexpr int column_gap = 2;

std::string lines_text(const std::vector<std::string>& lines, std::string_view indent = "") {
  std::string out;
  for (const std::string& line : lines) out += std::string(indent) + line + "\n";
  return out;
}

std::string signs_text() {
  const analysis::SignConventions s = analysis::sign_conventions(analysis::Language::english);
  return lines_text({"Signs (units kN, m, kN·m):", "  " + s.load, "  " + s.couple,
                     "  " + s.shear, "  " + s.moment});
}

std::string direction(double value, std::string_view positive, std::string_view negative) {
  if (value_text(value) == "0") return "";
  return " (" + std::string(value > 0 ? positive : negative) + ")";
}

std::string force_line(std::string_view name, double force_kn) {
  return "  " + std::string(name) + " = " + value_text(force_kn) + " kN" +
         direction(force_kn, "upward", "downward");
}

std::string reactions_text(const analysis::ExactBeam& e) {
  std::string out;
  if (e.problem.beam_type == analysis::simply_supported) {
    out = "Reactions of the supports:\n";
    out += force_line("R_A", e.reactions[0].force_kn) + " at x = 0 m\n";
    out += force_line("R_B", e.reactions[1].force_kn) + " at x = " +
           value_text(e.reactions[1].x_m) + " m\n";
  } else {
    const analysis::Reaction& clamp = e.reactions[0];
    out = "Reactions of the clamp at x = 0 m:\n";
    out += force_line("R_A", clamp.force_kn) + "\n";
    out += "  M_A = " + value_text(clamp.moment_knm) + " kN·m" +
           direction(clamp.moment_knm, "counter-clockwise", "clockwise") + "\n";
  }
  return out + "  check, sum of the moments about x = L: " +
         value_text(e.equilibrium.residual_knm) + " kN·m\n";
}

std::string_view reason_words(analysis::SectionReason reason) {
  switch (reason) {
    case analysis::SectionReason::end: return "end";
    case analysis::SectionReason::support: return "support";
    case analysis::SectionReason::force: return "force P";
    case analysis::SectionReason::couple: return "couple M0";
    case analysis::SectionReason::load_start: return "load q starts";
    case analysis::SectionReason::load_end: return "load q ends";
    case analysis::SectionReason::shear_zero: return "Q = 0";
    case analysis::SectionReason::moment_zero: return "M = 0";
  }
  return "";
}

std::string side_text(const std::optional<double>& value) {
  return value ? value_text(*value) : std::string(no_side);
}

using Row = std::array<std::string, 6>;

Row section_row(const analysis::Section& s) {
  std::string why;
  for (analysis::SectionReason reason : s.reasons)
    why += (why.empty() ? "" : ", ") + std::string(reason_words(reason));
  return {value_text(s.x_m),        side_text(s.shear_left_kn),    side_text(s.shear_right_kn),
          side_text(s.moment_left_knm), side_text(s.moment_right_knm), why};
}

std::string padded(const std::string& text, int width) {
  return std::string(static_cast<size_t>(std::max(0, width - analysis::text_columns(text))), ' ') +
         text;
}

// Numbers right-aligned under their headings, the reasons left-aligned last.
std::string sections_text(const analysis::ExactBeam& e) {
  std::vector<Row> rows = {{"x, m", "Q left, kN", "Q right, kN", "M left, kN·m",
                            "M right, kN·m", "why"}};
  for (const analysis::Section& s : e.sections) rows.push_back(section_row(s));
  std::array<int, 5> widths = {};
  for (const Row& row : rows)
    for (size_t c = 0; c < widths.size(); ++c)
      widths[c] = std::max(widths[c], analysis::text_columns(row[c]));
  std::string out = "Sections (" + std::string(no_side) +
                    ": no such side at an end of the beam):\n";
  for (const Row& row : rows) {
    std::string line = " ";
    for (size_t c = 0; c < widths.size(); ++c)
      line += std::string(column_gap, ' ') + padded(row[c], widths[c]);
    out += line + std::string(column_gap, ' ') + row[5] + "\n";
  }
  return out;
}

}  // namespace

std::string text_report(const AnalyzeResult& r, const ReportOptions& options) {
  const analysis::ExactBeam& e = r.exact;
  std::string out = lines_text(analysis::problem_in_words(e, analysis::Language::english));
  out += signs_text() + "\n";
  out += reactions_text(e) + "\n";
  out += sections_text(e) + "\n";
  out += "Extremes:\n" +
         lines_text(analysis::extremes_in_words(e, analysis::Language::english));
  if (options.labels) out += "\n" + grid_labels_text(r);
  if (options.points) out += "\n" + grid_points_text(r);
  if (options.steps) out += "\n" + lines_text(analysis::worked_solution(e, options.language));
  return out;
}

}  // namespace control
