// The table's columns in one list, each with what its rows hold. The names
// carry the units (kn, m, knm) and the signs: loads positive downward, the
// clamp's moment counter-clockwise positive (ccw), M sagging positive.
#include "control/variants_csv.h"

#include <cmath>
#include <vector>

#include "analysis/exact_text.h"
#include "control/check_report.h"

namespace control {
namespace {

// The problem's columns: the program's own problem field by field; a
// general beam as the options of vergo analyze that give it, quoted for
// the comma in --supports A,B.
constexpr const char* own_problem_header =
    "variant,beam_type,length_m,force_kn,force_x_m,load_kn_per_m,load_start_m,load_end_m,"
    "moment_knm,moment_x_m,";
constexpr const char* model_problem_header = "variant,problem,";
constexpr const char* answer_header =
    "reaction_a_kn,reaction_a_knm_ccw,reaction_b_kn,"
    "max_abs_shear_kn,max_abs_shear_x_m,max_moment_knm,max_moment_x_m,max_moment_side";
constexpr const char* row_end = "\r\n";

std::string number(double value) { return analysis::value_text(value); }

std::vector<std::string> own_problem_fields(const analysis::BeamProblem& p) {
  return {std::to_string(p.beam_type), number(p.length_m),      number(p.force_kn),
          number(p.force_x_m),         number(p.load_kn_per_m), number(p.load_start_m),
          number(p.load_end_m),        number(p.moment_knm),    number(p.moment_x_m)};
}

// The first reaction is the pin's or the clamp's; a clamp's moment has a
// column of its own, the roller's force another.
std::vector<std::string> answer_fields(const analysis::ExactBeam& e) {
  const bool clamped = e.model.supports != analysis::Supports::pin_and_roller;
  return {number(e.reactions[0].force_kn),
          clamped ? number(e.reactions[0].moment_knm) : "",
          clamped ? "" : number(e.reactions[1].force_kn),
          number(std::fabs(e.max_shear.value)),
          number(e.max_shear.x_m),
          number(e.max_moment.value),
          number(e.max_moment.x_m),
          std::string(analysis::side_name(e.max_moment.side))};
}

std::string row(const VariantAnswer& a) {
  std::vector<std::string> fields = {std::to_string(a.number)};
  if (a.result.on_grid) {
    for (std::string& f : own_problem_fields(a.result.problem)) fields.push_back(std::move(f));
  } else {
    fields.push_back("\"" + model_options(a.result.exact.model) + "\"");
  }
  for (std::string& f : answer_fields(a.result.exact)) fields.push_back(std::move(f));
  std::string out = fields[0];
  for (std::size_t i = 1; i < fields.size(); ++i) out += "," + fields[i];
  return out + row_end;
}

}  // namespace

std::string answers_csv(const std::vector<VariantAnswer>& answers) {
  const bool own_kind = answers.empty() || answers.front().result.on_grid;
  std::string out =
      std::string(own_kind ? own_problem_header : model_problem_header) + answer_header + row_end;
  for (const VariantAnswer& a : answers) out += row(a);
  return out;
}

}  // namespace control
