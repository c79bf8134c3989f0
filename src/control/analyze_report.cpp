// Builds the report of `vergo analyze` from the same computation and label
// rule the diagrams view uses. Reals are the stored 32-bit values, written
// in the shortest form that reads back to the same number.
#include "control/analyze_report.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "widgets/diagram_label_text.h"
#include "widgets/round_trip_text.h"

namespace control {
namespace {

// Keys in the order written, reals as 32-bit numbers.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

using widgets::shortest_round_trip_text;

float grid_x(int16_t index, const AnalyzeResult& r) {
  return analysis::grid_x(index, r.problem, r.analysis.grid_intervals);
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
    out += format_line("  %5d  %10s  %s\n", l.index, shortest_round_trip_text(grid_x(l.index, r)),
                       widgets::diagram_label_text(l.shown));
  if (labels.empty()) out += "  (none)\n";
  return out;
}

std::string point_lines(const AnalyzeResult& r) {
  std::string out = "points (M with its stored sign, positive when the upper fibres are in tension):\n"
                    "  index         x_m         Q_kn       M_knm\n";
  for (int16_t k = 0; k <= r.analysis.grid_intervals; ++k) {
    char line[160];
    std::snprintf(line, sizeof line, "  %5d  %10s  %11s  %11s\n", k,
                  shortest_round_trip_text(grid_x(k, r)).c_str(), shortest_round_trip_text(r.analysis.diagrams.shear[k]).c_str(),
                  shortest_round_trip_text(r.analysis.diagrams.moment[k]).c_str());
    out += line;
  }
  return out;
}

Json label_list(const std::vector<analysis::DiagramLabel>& labels, const AnalyzeResult& r) {
  Json list = Json::array();
  for (const analysis::DiagramLabel& l : labels)
    list.push_back({{"index", l.index}, {"x_m", grid_x(l.index, r)}, {"value", l.shown},
                    {"text", widgets::diagram_label_text(l.shown)}});
  return list;
}

}  // namespace

std::string text_report(const AnalyzeResult& r, bool points) {
  const analysis::ForceDiagrams& d = r.analysis.diagrams;
  const analysis::GridIndices& k = r.analysis.indices;
  const bool cantilever_beam = r.problem.beam_type == analysis::cantilever;
  std::string out = "beam type " + std::to_string(r.problem.beam_type) +
                    (cantilever_beam ? " (cantilever)" : " (simply supported)") + ", length " +
                    shortest_round_trip_text(r.problem.length_m) + " m, " +
                    std::to_string(r.analysis.grid_intervals) + " grid intervals\n";
  out += "reaction at x = L: " + shortest_round_trip_text(d.reaction) + " kN\n";
  out += "grid indices: force " + std::to_string(k.force) + ", moment " +
         std::to_string(k.moment) + ", load start " +
         std::to_string(k.load_start) + ", load end " +
         std::to_string(k.load_end) + "\n";
  out += "shear force Q, kN: labels\n" + label_lines(r.analysis.shear_labels, r);
  out += "bending moment M, kN*m (sagging positive): labels\n" + label_lines(r.analysis.moment_labels, r);
  if (points) out += point_lines(r);
  return out;
}

std::string json_report(const AnalyzeResult& r, bool points) {
  const analysis::ForceDiagrams& d = r.analysis.diagrams;
  const analysis::GridIndices& k = r.analysis.indices;
  Json out;
  out["beam_type"] = r.problem.beam_type;
  out["length_m"] = r.problem.length_m;
  out["grid_intervals"] = r.analysis.grid_intervals;
  out["indices"] = {{"force", k.force},
                    {"moment", k.moment},
                    {"load_start", k.load_start},
                    {"load_end", k.load_end}};
  out["reaction_kn"] = d.reaction;
  out["shear_labels"] = label_list(r.analysis.shear_labels, r);
  out["moment_labels"] = label_list(r.analysis.moment_labels, r);
  if (points) {
    Json list = Json::array();
    for (int16_t i = 0; i <= r.analysis.grid_intervals; ++i)
      list.push_back({{"x_m", grid_x(i, r)},
                      {"shear_kn", d.shear[i]},
                      {"moment_knm", d.moment[i]}});
    out["points"] = std::move(list);
  }
  return out.dump(2) + "\n";
}

}  // namespace control
