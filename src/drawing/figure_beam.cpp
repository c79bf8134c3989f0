// Names are those of the worked solution beside the figure: for the
// program's own problem the textbook's (one load of a kind is P, M₀ or q;
// several are numbered from the left, P₁, P₂), for a general beam every load
// numbered from the left (P₁, M₁, q₁). The supports are A and B from the left.
#include "drawing/figure_beam.h"

#include <algorithm>
#include <cmath>

#include "analysis/beam_curves.h"

namespace drawing {
namespace {

using analysis::ActionKind;

const char* base_name(ActionKind kind) {
  switch (kind) {
    case ActionKind::couple: return "M";
    case ActionKind::distributed_load: return "q";
    default: return "P";
  }
}

// "₁" ... "₉", then the digits as they are.
std::string subscript(int number) {
  if (number < 1 || number > 9) return std::to_string(number);
  return std::string("\xE2\x82") + static_cast<char>(0x80 + number);
}

}  // namespace

std::vector<FigureSupport> figure_supports(const analysis::ExactBeam& beam) {
  std::vector<FigureSupport> supports;
  const analysis::BeamModel& model = beam.model;
  const bool clamp = model.supports != analysis::Supports::pin_and_roller;
  for (std::size_t i = 0; i < beam.reactions.size(); ++i) {
    const analysis::Reaction& r = beam.reactions[i];
    FigureSupport s;
    // The pin is the one at pin_m, wherever along the beam the two stand.
    s.kind = clamp ? SupportKind::clamp
             : r.x_m == model.pin_m ? SupportKind::pin
                                    : SupportKind::roller;
    s.x_m = r.x_m;
    s.name = i == 0 ? "A" : "B";
    s.beam_right = model.supports != analysis::Supports::clamp_right;
    s.force_kn = r.force_kn;
    s.moment_knm = r.moment_knm;
    supports.push_back(s);
  }
  return supports;
}

// Each list of the model in its own order, as the worked solution numbers
// it (an entry that carries nothing keeps its number), then by x.
std::vector<FigureLoad> figure_loads(const analysis::ExactBeam& beam) {
  const analysis::BeamModel& m = beam.model;
  const auto name = [&](ActionKind kind, std::size_t index, std::size_t count) {
    std::string n = base_name(kind);
    if (count > 1 || !beam.own_kind) return n + subscript(static_cast<int>(index + 1));
    return kind == ActionKind::couple ? n + "₀" : n;
  };
  std::vector<FigureLoad> loads;
  for (std::size_t i = 0; i < m.forces.size(); ++i) {
    const analysis::PointForce& f = m.forces[i];
    if (f.kn != 0)
      loads.push_back({ActionKind::force, name(ActionKind::force, i, m.forces.size()), f.kn, f.kn,
                       f.x_m, f.x_m});
  }
  for (std::size_t i = 0; i < m.couples.size(); ++i) {
    const analysis::PointCouple& c = m.couples[i];
    if (c.knm != 0)
      loads.push_back({ActionKind::couple, name(ActionKind::couple, i, m.couples.size()), c.knm,
                       c.knm, c.x_m, c.x_m});
  }
  for (std::size_t i = 0; i < m.loads.size(); ++i) {
    const analysis::LinearLoad& q = m.loads[i];
    if (analysis::carries_something(q))
      loads.push_back({ActionKind::distributed_load,
                       name(ActionKind::distributed_load, i, m.loads.size()), q.kn_per_m_start,
                       q.kn_per_m_end, q.start_m, q.end_m});
  }
  std::stable_sort(loads.begin(), loads.end(),
                   [](const FigureLoad& a, const FigureLoad& b) { return a.x_m < b.x_m; });
  return loads;
}

std::vector<double> figure_places(const analysis::ExactBeam& beam) {
  const double length = analysis::beam_length(beam);
  std::vector<double> places = {0.0, length};
  for (const analysis::Action& a : beam.actions) {
    places.push_back(a.x_m);
    places.push_back(a.end_m);
  }
  std::sort(places.begin(), places.end());
  const double near = 1e-9 * length;
  places.erase(std::unique(places.begin(), places.end(),
                           [&](double p, double q) { return std::fabs(p - q) <= near; }),
               places.end());
  return places;
}

}  // namespace drawing
