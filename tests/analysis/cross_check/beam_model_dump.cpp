// Test helper for the cross-check of the general beam: reads problems in
// the problem file's form, one JSON object a line, and writes each one's
// exact analysis as one JSON line; a line that does not read gives
// {"error": ...}.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "analysis/exact_beam.h"
#include "control/problem_json.h"

namespace {

using nlohmann::json;

// A missing side is written as null, so a reader can tell it from a real 0; the key itself stays
// in the object.
json optional_value(const std::optional<double>& v) { return v ? json(*v) : json(nullptr); }

json extreme(const analysis::Extreme& e) {
  return {{"value", e.value}, {"x_m", e.x_m}, {"side", std::string(analysis::side_name(e.side))}};
}

// The array keeps the order of e.sections, because the segments refer to sections by their index
// in it.
json sections_json(const analysis::ExactBeam& e) {
  json out = json::array();
  for (const analysis::Section& s : e.sections) {
    json reasons = json::array();
    for (analysis::SectionReason r : s.reasons) reasons.push_back(analysis::section_reason_name(r));
    out.push_back({{"x_m", s.x_m},
                   {"reasons", reasons},
                   {"shear_left_kn", optional_value(s.shear_left_kn)},
                   {"shear_right_kn", optional_value(s.shear_right_kn)},
                   {"moment_left_knm", optional_value(s.moment_left_knm)},
                   {"moment_right_knm", optional_value(s.moment_right_knm)}});
  }
  return out;
}

json segments_json(const analysis::ExactBeam& e) {
  json out = json::array();
  // Coefficients run from the constant term upwards. Q has three and M four, because M is the
  // integral of Q and so one degree higher.
  for (const analysis::Segment& s : e.segments)
    out.push_back({{"start_section", s.start_section},
                   {"end_section", s.end_section},
                   {"shear", {s.shear[0], s.shear[1], s.shear[2]}},
                   {"moment", {s.moment[0], s.moment[1], s.moment[2], s.moment[3]}}});
  return out;
}

json analysis_json(const analysis::ExactBeam& e) {
  json reactions = json::array();
  for (const analysis::Reaction& r : e.reactions)
    reactions.push_back({{"x_m", r.x_m}, {"force_kn", r.force_kn}, {"moment_knm", r.moment_knm}});
  json stationary = json::array();
  for (const analysis::StationaryPoint& s : e.stationary)
    stationary.push_back({{"x_m", s.x_m},
                          {"moment_knm", s.moment_knm},
                          {"side", std::string(analysis::side_name(s.side))}});
  // The remaining fields are written whatever "solved" says, so a reader must look at that flag
  // before using the numbers.
  return {{"solved", e.solved},
          {"reactions", reactions},
          {"residual_knm", e.equilibrium.residual_knm},
          {"sections", sections_json(e)},
          {"segments", segments_json(e)},
          {"max_shear", extreme(e.max_shear)},
          {"max_moment", extreme(e.max_moment)},
          {"stationary", stationary}};
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    // A fresh model for each line keeps loads from an earlier problem out of this one.
    analysis::BeamModel model;
    std::string error;
    // A bad line costs one error object and the loop goes on, so output line n still answers input
    // line n.
    if (!control::read_model_json(line, model, error)) {
      std::cout << json{{"error", error}}.dump() << '\n';
      continue;
    }
    // dump() without an indent puts no line breaks in the object, which the one-result-per-line
    // form depends on.
    std::cout << analysis_json(analysis::analyse_beam_model(model)).dump() << '\n';
  }
  return 0;
}
