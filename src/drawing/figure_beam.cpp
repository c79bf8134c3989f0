// Names follow the textbook: one load of a kind is P, M₀ or q; several are
// numbered from the left (P₁, P₂). The supports are A and B from the left.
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

std::vector<FigureLoad> figure_loads(const analysis::ExactBeam& beam) {
  std::vector<FigureLoad> loads;
  for (const analysis::Action& a : beam.actions) {
    if (a.kind == ActionKind::support_force || a.kind == ActionKind::support_moment) continue;
    loads.push_back({a.kind, "", a.value, a.value_at_end.value_or(a.value), a.x_m, a.end_m});
  }
  for (const ActionKind kind : {ActionKind::force, ActionKind::couple, ActionKind::distributed_load}) {
    const auto count = std::count_if(loads.begin(), loads.end(),
                                     [&](const FigureLoad& l) { return l.kind == kind; });
    int number = 0;
    for (FigureLoad& l : loads) {
      if (l.kind != kind) continue;
      l.name = base_name(kind);
      if (count > 1) l.name += subscript(++number);
      else if (kind == ActionKind::couple) l.name += "₀";
    }
  }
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
