// The table's columns in one list, each with what its rows hold. The names
// carry the units (kn, m, knm) and the signs: loads positive downward, the
// clamp's moment counter-clockwise positive (ccw), M sagging positive.
#include "control/variants_csv.h"

#include <cmath>
#include <iterator>

#include "analysis/exact_text.h"

namespace control {
namespace {

constexpr const char* header =
    "variant,beam_type,length_m,force_kn,force_x_m,load_kn_per_m,load_start_m,load_end_m,"
    "moment_knm,moment_x_m,reaction_a_kn,reaction_a_knm_ccw,reaction_b_kn,"
    "max_abs_shear_kn,max_abs_shear_x_m,max_moment_knm,max_moment_x_m,max_moment_side";
constexpr const char* row_end = "\r\n";

std::string number(double value) { return analysis::value_text(value); }

std::string row(const VariantAnswer& a) {
  const analysis::BeamProblem& p = a.result.problem;
  const analysis::ExactBeam& e = a.result.exact;
  const bool cantilever_beam = p.beam_type == analysis::cantilever;
  const std::string fields[] = {
      std::to_string(a.number),
      std::to_string(p.beam_type),
      number(p.length_m),
      number(p.force_kn),
      number(p.force_x_m),
      number(p.load_kn_per_m),
      number(p.load_start_m),
      number(p.load_end_m),
      number(p.moment_knm),
      number(p.moment_x_m),
      number(e.reactions[0].force_kn),
      cantilever_beam ? number(e.reactions[0].moment_knm) : "",
      cantilever_beam ? "" : number(e.reactions[1].force_kn),
      number(std::fabs(e.max_shear.value)),
      number(e.max_shear.x_m),
      number(e.max_moment.value),
      number(e.max_moment.x_m),
      std::string(analysis::side_name(e.max_moment.side)),
  };
  std::string out = fields[0];
  for (std::size_t i = 1; i < std::size(fields); ++i) out += "," + fields[i];
  return out + row_end;
}

}  // namespace

std::string answers_csv(const std::vector<VariantAnswer>& answers) {
  std::string out = std::string(header) + row_end;
  for (const VariantAnswer& a : answers) out += row(a);
  return out;
}

}  // namespace control
