// Builds the report of `vergo analyze` from the same computation and label
// rule the diagrams view uses. Reals are the stored 32-bit values, written
// in the shortest form that reads back to the same number.
#include "control/analyze_report.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "control/analyze_request.h"

namespace control {
namespace {

// Keys in the order written, reals as 32-bit numbers.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

float grid_x(int16_t index, const AnalyzeResult& r) {
  return analysis::grid_x(index, r.problem, r.grid_intervals);
}

std::string format_line(const char* format, int a, const std::string& b, const std::string& c) {
  char line[160];
  std::snprintf(line, sizeof line, format, a, b.c_str(), c.c_str());
  return line;
}

std::string label_lines(const std::vector<analysis::DiagramLabel>& labels,
                        const AnalyzeResult& r) {
  std::string out = "  index         x_m  label\n";
  for (const analysis::DiagramLabel& l : labels)
    out += format_line("  %5d  %10s  %s\n", l.index, exact_text(grid_x(l.index, r)), l.text);
  if (labels.empty()) out += "  (none)\n";
  return out;
}

std::string point_lines(const AnalyzeResult& r) {
  std::string out = "points (M with its stored sign, positive when the upper fibres are in tension):\n"
                    "  index         x_m         Q_kn       M_knm\n";
  for (int16_t k = 0; k <= r.grid_intervals; ++k) {
    char line[160];
    std::snprintf(line, sizeof line, "  %5d  %10s  %11s  %11s\n", k,
                  exact_text(grid_x(k, r)).c_str(), exact_text(r.diagrams.shear[k]).c_str(),
                  exact_text(r.diagrams.moment[k]).c_str());
    out += line;
  }
  return out;
}

Json label_list(const std::vector<analysis::DiagramLabel>& labels, const AnalyzeResult& r) {
  Json list = Json::array();
  for (const analysis::DiagramLabel& l : labels)
    list.push_back({{"index", l.index}, {"x_m", grid_x(l.index, r)}, {"value", l.shown},
                    {"text", l.text}});
  return list;
}

}  // namespace

void analyse_problem(const analysis::BeamProblem& problem, int16_t grid_intervals, AnalyzeResult& r) {
  r.problem = problem;
  r.grid_intervals = grid_intervals;
  analysis::ForceDiagrams& d = r.diagrams;
  analysis::compute_load_grid_indices(problem, grid_intervals, d);
  analysis::compute_force_diagrams(problem, grid_intervals, d);
  const auto points = static_cast<int16_t>(grid_intervals + 1);
  r.shear_labels = analysis::decide_diagram_labels(d.shear, points, d.special_points,
                                                   d.special_count_shear, problem.force_kn, 1);
  analysis::complete_moment_list(problem, d);
  r.moment_labels = analysis::decide_diagram_labels(
      d.moment, points, d.special_points, d.special_count_moment,
      static_cast<float>(-static_cast<int>(problem.moment_knm)), -1);
}

std::string text_report(const AnalyzeResult& r, bool points) {
  const analysis::ForceDiagrams& d = r.diagrams;
  const bool cantilever_beam = r.problem.beam_type == analysis::cantilever;
  std::string out = "beam type " + std::to_string(r.problem.beam_type) +
                    (cantilever_beam ? " (cantilever)" : " (simply supported)") + ", length " +
                    exact_text(r.problem.length_m) + " m, " +
                    std::to_string(r.grid_intervals) + " grid intervals\n";
  out += "reaction at x = L: " + exact_text(d.reaction) + " kN\n";
  out += "grid indices: force " + std::to_string(d.force_index) + ", moment " +
         std::to_string(d.moment_index) + ", load start " +
         std::to_string(d.load_start_index) + ", load end " +
         std::to_string(d.load_end_index) + "\n";
  out += "shear force Q, kN: labels\n" + label_lines(r.shear_labels, r);
  out += "bending moment M, kN*m (sagging positive): labels\n" + label_lines(r.moment_labels, r);
  if (points) out += point_lines(r);
  return out;
}

std::string json_report(const AnalyzeResult& r, bool points) {
  const analysis::ForceDiagrams& d = r.diagrams;
  Json out;
  out["beam_type"] = r.problem.beam_type;
  out["length_m"] = r.problem.length_m;
  out["grid_intervals"] = r.grid_intervals;
  out["indices"] = {{"force", d.force_index},
                    {"moment", d.moment_index},
                    {"load_start", d.load_start_index},
                    {"load_end", d.load_end_index}};
  out["reaction_kn"] = d.reaction;
  out["shear_labels"] = label_list(r.shear_labels, r);
  out["moment_labels"] = label_list(r.moment_labels, r);
  if (points) {
    Json list = Json::array();
    for (int16_t k = 0; k <= r.grid_intervals; ++k)
      list.push_back({{"x_m", grid_x(k, r)},
                      {"shear_kn", d.shear[k]},
                      {"moment_knm", d.moment[k]}});
    out["points"] = std::move(list);
  }
  return out.dump(2) + "\n";
}

}  // namespace control
