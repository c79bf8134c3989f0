// The one adapter from the exact analysis to the checker's records.
#include "analysis/checked_beam.h"

#include <cmath>

namespace analysis {
namespace {

LoadSet loads_of(const ExactBeam& beam) {
  LoadSet loads;
  loads.cantilever = beam.problem.beam_type != simply_supported;
  loads.length_m = beam.problem.length_m;
  for (const Action& a : beam.actions) {
    switch (a.kind) {
      case ActionKind::force:
        loads.forces.push_back({a.value, a.x_m});
        break;
      case ActionKind::couple:
        loads.couples.push_back({a.value, a.x_m});
        break;
      case ActionKind::distributed_load:
        loads.spread.push_back({a.value, a.x_m, a.end_m});
        break;
      default:  // the reactions are read from beam.reactions
        break;
    }
  }
  return loads;
}

SupportReactions reactions_of(const ExactBeam& beam) {
  SupportReactions r;
  r.a_kn = beam.reactions.at(0).force_kn;
  if (beam.reactions.size() > 1) r.b_kn = beam.reactions[1].force_kn;
  else r.clamp_knm = beam.reactions[0].moment_knm;
  return r;
}

}  // namespace

CheckedBeam checked_beam(const ExactBeam& beam) {
  CheckedBeam checked;
  checked.loads = loads_of(beam);
  checked.reactions = reactions_of(beam);
  for (const Section& s : beam.sections)
    checked.sections.push_back(
        {s.x_m, s.shear_left_kn, s.shear_right_kn, s.moment_left_knm, s.moment_right_knm});
  // A couple standing at a vertex lists it once per side; the student is
  // asked for the vertex once (both sides are asked as M at that section).
  for (const StationaryPoint& p : beam.stationary)
    if (checked.vertices.empty() || checked.vertices.back().x_m != p.x_m)
      checked.vertices.push_back({p.x_m, p.moment_knm});
  checked.max_shear_kn = std::fabs(beam.max_shear.value);
  checked.max_moment_knm = std::fabs(beam.max_moment.value);
  return checked;
}

}  // namespace analysis
