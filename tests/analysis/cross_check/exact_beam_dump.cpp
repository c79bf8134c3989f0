// Test helper for the independent cross-check: reads beam problems, one a
// line ("type L P xP q a b M0 xM"), and writes each one's exact analysis as
// one JSON line, the problem with its numbers as typed. A line that does not read gives {"error": ...}.
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "analysis/exact_beam.h"

namespace {

using nlohmann::json;

// null stands for a side that does not exist, as left of x = 0; a plain 0 there would read as a
// computed value.
json optional_value(const std::optional<double>& v) { return v ? json(*v) : json(nullptr); }

json extreme(const analysis::Extreme& e) {
  return {{"value", e.value}, {"x_m", e.x_m}, {"side", std::string(analysis::side_name(e.side))}};
}

// The numbers as the analysis works with them (as typed).
json problem_json(const analysis::TypedProblem& p) {
  // As an int a load prints as 20, as a double it would print as 20.0. The cast cuts off any
  // fraction, so it suits only loads that are whole numbers.
  const auto whole = [](double load) { return static_cast<int>(load); };  // typed as integers
  return {{"beam_type", p.beam_type},
          {"length_m", p.length_m},
          {"force_kn", whole(p.force_kn)},
          {"force_x_m", p.force_x_m},
          {"load_kn_per_m", whole(p.load_kn_per_m)},
          {"load_start_m", p.load_start_m},
          {"load_end_m", p.load_end_m},
          {"moment_knm", whole(p.moment_knm)},
          {"moment_x_m", p.moment_x_m}};
}

// Array positions matter here: start_section, end_section and shear_zero_section of the segments
// are indices into this list.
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
  for (const analysis::Segment& s : e.segments) {
    // Constant term first: two coefficients make Q linear and three make M quadratic, which is
    // enough for uniform loads. The Q = 0 section is an index, or null if the segment has none;
    // index 0 would be a valid section, so it cannot serve as the "none" mark.
    out.push_back({{"start_section", s.start_section},
                   {"end_section", s.end_section},
                   {"under_load", s.under_load},
                   {"shear", {s.shear[0], s.shear[1]}},
                   {"moment", {s.moment[0], s.moment[1], s.moment[2]}},
                   {"shear_zero_section",
                    s.shear_zero_section ? json(*s.shear_zero_section) : json(nullptr)}});
  }
  return out;
}

json analysis_json(const analysis::ExactBeam& e) {
  json reactions = json::array();
  for (const analysis::Reaction& r : e.reactions)
    reactions.push_back({{"x_m", r.x_m}, {"force_kn", r.force_kn}, {"moment_knm", r.moment_knm}});
  json stationary = json::array();
  for (const analysis::StationaryPoint& s : e.stationary)
    stationary.push_back(
        {{"x_m", s.x_m}, {"moment_knm", s.moment_knm}, {"side", std::string(analysis::side_name(s.side))}});
  // The problem comes from e.typed, not from the input struct, so a length typed as 2.3 goes out
  // as 2.3 and not as the nearest float, about 2.29999995. The residual is only meaningful next to
  // scale_knm, the size it is measured against.
  return {{"problem", problem_json(e.typed)},
          {"solved", e.solved},
          {"reactions", reactions},
          {"residual_knm", e.equilibrium.residual_knm},
          {"scale_knm", e.equilibrium.scale_knm},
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
    std::istringstream in(line);
    // The struct starts out as the default problem, not as zeros, so a line that breaks off early
    // would leave default loads in the fields not reached. That is why a failed read must not be
    // analysed.
    analysis::BeamProblem p;
    // The chain stops at the first field that does not parse, and text after the ninth number is
    // ignored. The type and the loads must be whole numbers: "20.5" for P would be read as 20 and
    // leave .5 to be taken as xP.
    if (!(in >> p.beam_type >> p.length_m >> p.force_kn >> p.force_x_m >> p.load_kn_per_m >>
          p.load_start_m >> p.load_end_m >> p.moment_knm >> p.moment_x_m)) {
      // The typed line is echoed through the JSON library, which escapes quotes and backslashes in
      // it.
      std::cout << json{{"error", "unreadable problem: " + line}}.dump() << '\n';
      continue;
    }
    std::cout << analysis_json(analysis::analyse_exact_beam(p)).dump() << '\n';
  }
  return 0;
}
