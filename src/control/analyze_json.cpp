// The analyser's JSON: first the grid analysis the diagrams view draws, in
// the shortest digits of its 32-bit values (the golden files and the
// scripts that read them rely on those digits), then the exact analysis for
// people and scripts to check their own work against.
#include "control/analyze_json.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "analysis/sign_conventions.h"
#include "analysis/worked_solution.h"
#include "control/general_beam.h"
#include "control/problem_json.h"
#include "widgets/diagram_label_text.h"
#include "widgets/round_trip_text.h"

namespace control {
namespace {

using Json = nlohmann::ordered_json;

// A stored 32-bit real as the double its shortest text reads, so that it is
// written with the float's own digits (6.0, 23.333334, 132.57813), the same
// the text reports print, not its binary expansion as a double. Not finite:
// written as null, as JSON has no other word for it.
double stored(float value) {
  const std::string text = widgets::shortest_round_trip_text(value);
  double read = std::numeric_limits<double>::quiet_NaN();
  std::from_chars(text.data(), text.data() + text.size(), read);
  return read;
}

// An exact value; 0 without a sign, so that no "-0.0" is written.
double exact(double value) { return value == 0.0 ? 0.0 : value; }

Json exact_or_null(const std::optional<double>& value) {
  return value ? Json(exact(*value)) : Json(nullptr);
}

float grid_x(int16_t index, const AnalyzeResult& r) {
  return analysis::grid_x(index, r.problem, r.analysis.grid_intervals);
}

Json label_list(const std::vector<analysis::DiagramLabel>& labels, const AnalyzeResult& r) {
  Json list = Json::array();
  for (const analysis::DiagramLabel& label : labels)
    list.push_back({{"index", label.index},
                    {"x_m", stored(grid_x(label.index, r))},
                    {"value", stored(label.shown)},
                    {"text", widgets::diagram_label_text(label.shown)}});
  return list;
}

void add_grid_analysis(const AnalyzeResult& r, bool points, Json& out) {
  const analysis::ForceDiagrams& d = r.analysis.diagrams;
  const analysis::GridIndices& k = r.analysis.indices;
  out["beam_type"] = r.problem.beam_type;
  out["length_m"] = stored(r.problem.length_m);
  out["grid_intervals"] = r.analysis.grid_intervals;
  out["indices"] = {{"force", k.force},
                    {"moment", k.moment},
                    {"load_start", k.load_start},
                    {"load_end", k.load_end}};
  out["reaction_kn"] = stored(d.reaction);
  out["shear_labels"] = label_list(r.analysis.shear_labels, r);
  out["moment_labels"] = label_list(r.analysis.moment_labels, r);
  if (!points) return;
  Json list = Json::array();
  for (int16_t i = 0; i < r.analysis.point_count; ++i)
    list.push_back({{"x_m", stored(grid_x(i, r))},
                    {"shear_kn", stored(d.shear[i])},
                    {"moment_knm", stored(d.moment[i])}});
  out["points"] = std::move(list);
}

Json conventions_object() {
  const analysis::SignConventions s = analysis::sign_conventions(analysis::Language::english);
  return {{"load", s.load}, {"couple", s.couple}, {"shear", s.shear}, {"moment", s.moment}};
}

Json reaction_list(const analysis::ExactBeam& e) {
  Json list = Json::array();
  for (const analysis::Reaction& r : e.reactions)
    list.push_back({{"x_m", exact(r.x_m)},
                    {"force_kn", exact(r.force_kn)},
                    {"moment_knm", exact(r.moment_knm)}});
  return list;
}

Json section_list(const analysis::ExactBeam& e) {
  Json list = Json::array();
  for (const analysis::Section& s : e.sections) {
    Json reasons = Json::array();
    for (analysis::SectionReason reason : s.reasons)
      reasons.push_back(analysis::section_reason_name(reason));
    list.push_back({{"x_m", exact(s.x_m)},
                    {"reasons", std::move(reasons)},
                    {"shear_left_kn", exact_or_null(s.shear_left_kn)},
                    {"shear_right_kn", exact_or_null(s.shear_right_kn)},
                    {"moment_left_knm", exact_or_null(s.moment_left_knm)},
                    {"moment_right_knm", exact_or_null(s.moment_right_knm)}});
  }
  return list;
}

Json extremes_object(const analysis::ExactBeam& e) {
  Json stationary = Json::array();
  // A couple at the point gives each side its own entry.
  for (const analysis::StationaryPoint& s : e.stationary)
    stationary.push_back({{"x_m", exact(s.x_m)},
                          {"value_knm", exact(s.moment_knm)},
                          {"side", analysis::side_name(s.side)}});
  return {{"shear", {{"value_kn", exact(e.max_shear.value)}, {"x_m", exact(e.max_shear.x_m)}}},
          {"moment",
           {{"value_knm", exact(e.max_moment.value)}, {"x_m", exact(e.max_moment.x_m)}}},
          {"moment_stationary", std::move(stationary)}};
}

void add_exact_analysis(const AnalyzeResult& r, const ReportOptions& options, Json& out) {
  out["problem"] = model_json(r.exact.model);
  out["conventions"] = conventions_object();
  out["reactions"] = reaction_list(r.exact);
  out["sections"] = section_list(r.exact);
  out["extremes"] = extremes_object(r.exact);
  if (options.steps)
    out["steps"] = r.exact.own_kind ? analysis::worked_solution(r.exact, options.language)
                                    : general_solution(r.exact, options.language);
}

}  // namespace

Json analysis_json(const AnalyzeResult& result, const ReportOptions& options) {
  Json out = Json::object();
  if (result.on_grid) add_grid_analysis(result, options.points, out);
  add_exact_analysis(result, options, out);
  return out;
}

Json analysis_json(const analysis::BeamProblem& problem, int16_t grid_intervals,
                   const ReportOptions& options) {
  AnalyzeResult result;
  analyse_problem(problem, grid_intervals, result);
  return analysis_json(result, options);
}

std::string json_report(const AnalyzeResult& result, const ReportOptions& options) {
  return analysis_json(result, options).dump(2) + "\n";
}

}  // namespace control
