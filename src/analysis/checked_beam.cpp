// The one adapter from the exact analysis to the checker's records.
#include "analysis/checked_beam.h"

#include <cmath>

namespace analysis {
namespace {

LoadSet loads_of(const ExactBeam& beam) {
  const BeamModel& model = beam.model;
  LoadSet loads;
  loads.supports = model.supports;
  loads.pin_m = model.pin_m;
  loads.roller_m = model.roller_m;
  loads.length_m = model.length_m;
  loads.forces = model.forces;
  loads.couples = model.couples;
  for (const LinearLoad& l : model.loads)
    loads.spread.push_back({l.kn_per_m_start, l.kn_per_m_end, l.start_m, l.end_m});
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
  checked.couples_numbered = !beam.own_kind;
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
