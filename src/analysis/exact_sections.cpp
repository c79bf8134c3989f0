// The sections of the exact analysis: where a load or support starts or
// ends, then inside each segment between them the points where Q = 0 (under
// the load) and where M passes through 0, each a section of its own; the
// values on both sides of every section; the stationary points of M.
// Every "is it 0" is asked at the problem's own tolerance (Tolerances).
#include <algorithm>
#include <cmath>

#include "analysis/exact_steps.h"
#include "analysis/load_effects.h"

namespace analysis {
namespace {

struct Mark {
  double x;
  SectionReason reason;
};

// The sections where a load or a support starts or ends, by x, merged where
// they coincide.
std::vector<Section> load_sections(const ExactBeam& beam) {
  std::vector<Mark> marks = {{0.0, SectionReason::end}, {beam.model.length_m, SectionReason::end}};
  for (const Reaction& r : beam.reactions) marks.push_back({r.x_m, SectionReason::support});
  for (const Action& a : beam.actions) {
    if (a.kind == ActionKind::force) marks.push_back({a.x_m, SectionReason::force});
    if (a.kind == ActionKind::couple) marks.push_back({a.x_m, SectionReason::couple});
    if (a.kind != ActionKind::distributed_load) continue;
    marks.push_back({a.x_m, SectionReason::load_start});
    marks.push_back({a.end_m, SectionReason::load_end});
  }
  std::stable_sort(marks.begin(), marks.end(),
                   [](const Mark& a, const Mark& b) { return a.x < b.x; });
  std::vector<Section> merged;
  for (const Mark& m : marks) {
    if (merged.empty() || merged.back().x_m != m.x) {
      merged.emplace_back();
      merged.back().x_m = m.x;
    }
    add_reason(merged.back(), m.reason);
  }
  return merged;
}

// The segment from x0 to x1: what acts left of its cuts and its polynomials.
Segment segment_between(const std::vector<ActionEffect>& effects, double x0, double x1) {
  Segment seg;
  for (int i = 0; i < static_cast<int>(effects.size()); ++i) {
    bool seen = false;
    for (const EffectPiece& piece : effects[i].pieces) {
      if (!segment_sees(piece, x0, x1)) continue;
      seen = true;
      if (piece.reach == Reach::between) seg.under_load = true;
      add_expanded(piece.shear, seg.shear, 3);
      add_expanded(piece.moment, seg.moment, 4);
    }
    if (seen) seg.left_actions.push_back(i);
  }
  return seg;
}

// The intensity at x0 and its slope of the distributed loads over the
// segment from x0, summed.
struct Intensity {
  double q = 0.0, slope = 0.0;
};

Intensity load_intensity(const ExactBeam& beam, const Segment& seg, double x0) {
  Intensity sum;
  if (!seg.under_load) return sum;
  for (int i : seg.left_actions) {
    const Action& a = beam.actions[i];
    if (a.kind != ActionKind::distributed_load || a.end_m <= x0) continue;
    if (!a.value_at_end) {
      sum.q += a.value;
      continue;
    }
    const double slope = (*a.value_at_end - a.value) / (a.end_m - a.x_m);
    sum.q += a.value + slope * (x0 - a.x_m);
    sum.slope += slope;
  }
  return sum;
}

// Where Q = 0 under the load between sections x0 < x1.
enum class Root { none, at_start, inside, at_end };

// One segment as the cut sees it from x0, with k the loads' slope:
// Q(x0 + t) = s - q t - k t^2 / 2, M(x0 + t) = m + s t - q t^2 / 2 - k t^3 / 6.
struct Stretch {
  double x0, x1, shear_start, shear_end, moment_start, q, k;
};

// A discriminant this small beside its terms is 0 but for rounding: two
// roots closer than about a millionth of their size are one double root.
constexpr double double_root_share = 1e-12;

// The t where Q(x0 + t) = 0 under a varying load, by size: the roots of
// -k/2 t^2 - q t + s = 0, written so that neither loses digits to a
// difference of near equals. A double root (Q touching 0 without changing
// sign, as where a triangle ends at a free end) gives none: rounding would
// split it into two roots a square root of the rounding apart.
std::vector<double> varying_roots(const Stretch& s) {
  const double a = -s.k / 2, b = -s.q, c = s.shear_start;
  const double discriminant = b * b - 4 * a * c;
  if (!(discriminant > double_root_share * (b * b + std::fabs(4 * a * c)))) return {};
  const double half = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
  std::vector<double> roots = {half / a};
  if (half != 0.0) roots.push_back(c / half);
  std::sort(roots.begin(), roots.end());
  return roots;
}

// The points strictly inside the stretch (beyond the place tolerance from
// its ends) where Q = 0 and changes sign, by x.
std::vector<double> inner_shear_roots(const ExactBeam& beam, const Stretch& s) {
  std::vector<double> inside;
  for (double t : varying_roots(s)) {
    const double x = s.x0 + t;
    if (x - s.x0 > beam.zero.place_m && s.x1 - x > beam.zero.place_m) inside.push_back(x);
  }
  return inside;
}

Root uniform_shear_root(const ExactBeam& beam, const Stretch& s, double& root) {
  if (s.q == 0.0) return Root::none;
  if (is_zero_shear(beam, s.shear_start)) return Root::at_start;
  if (is_zero_shear(beam, s.shear_end)) return Root::at_end;
  if ((s.shear_start > 0) == (s.shear_end > 0)) return Root::none;
  root = s.x0 + s.shear_start / s.q;  // Q(x) = Q(x0+) - q (x - x0)
  return Root::inside;
}

// Where Q = 0: at the start, at the end, and the points inside.
struct ShearRoots {
  bool at_start = false, at_end = false;
  std::vector<double> inside;
};

ShearRoots shear_roots(const ExactBeam& beam, const Stretch& s) {
  ShearRoots roots;
  if (s.k == 0.0) {
    double root = 0.0;
    const Root where = uniform_shear_root(beam, s, root);
    roots.at_start = where == Root::at_start;
    roots.at_end = where == Root::at_end;
    if (where == Root::inside) roots.inside.push_back(root);
    return roots;
  }
  roots.at_start = is_zero_shear(beam, s.shear_start);
  roots.at_end = is_zero_shear(beam, s.shear_end);
  roots.inside = inner_shear_roots(beam, s);
  return roots;
}

double moment_in(const Stretch& s, double x) {
  const double t = x - s.x0;
  const double parabola = s.moment_start + s.shear_start * t - s.q * t * t / 2;
  return s.k == 0.0 ? parabola : parabola - s.k * t * t * t / 6;
}

// The point between a and b where M, monotonic there, passes through 0:
// halved until the interval stops shrinking.
double moment_root_between(const Stretch& s, double a, double b) {
  const bool rising = moment_in(s, a) < 0;
  for (int i = 0; i < 200; ++i) {
    const double middle = a + (b - a) / 2;
    if (middle <= a || middle >= b) break;
    ((moment_in(s, middle) < 0) == rising ? a : b) = middle;
  }
  return a + (b - a) / 2;
}

// The points strictly inside the stretch where M changes sign. M is
// monotonic from the start to the parabola's vertex and from there to the
// end, so each of those pieces holds a crossing exactly when its two end
// values have opposite signs and neither is 0 (at the tolerance): a vertex
// that only touches the axis, or a zero at a section, gives none.
std::vector<double> moment_roots(const ExactBeam& beam, const Stretch& s) {
  std::vector<double> points = {s.x0};
  if (s.k != 0.0) {
    for (double x : varying_roots(s))
      if (s.x0 + x > s.x0 && s.x0 + x < s.x1) points.push_back(s.x0 + x);
  } else if (s.q != 0.0) {
    const double vertex = s.x0 + s.shear_start / s.q;
    if (vertex > s.x0 && vertex < s.x1) points.push_back(vertex);
  }
  points.push_back(s.x1);
  std::vector<double> roots;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const double a = moment_in(s, points[i]), b = moment_in(s, points[i + 1]);
    if (is_zero_moment(beam, a) || is_zero_moment(beam, b) || (a > 0) == (b > 0)) continue;
    roots.push_back(moment_root_between(s, points[i], points[i + 1]));
  }
  return roots;
}

void add_stationary(ExactBeam& beam, Segment& seg, int section, double moment, Side side) {
  if (!seg.shear_zero_section) seg.shear_zero_section = section;
  seg.shear_zero_sections.push_back(section);
  add_reason(beam.sections[section], SectionReason::shear_zero);
  StationaryPoint point = {beam.sections[section].x_m, is_zero_moment(beam, moment) ? 0.0 : moment,
                           side};
  // Q = 0 on both sides of a section inside the load: once, unless a couple
  // there gives each side its own M.
  if (!beam.stationary.empty() && beam.stationary.back().x_m == point.x_m) {
    StationaryPoint& before = beam.stationary.back();
    if (is_zero_moment(beam, before.moment_knm - moment)) {
      before.side = Side::both;
      return;
    }
  }
  beam.stationary.push_back(point);
}

// A Q = 0 at a section counts for the side its segment is on; where M does
// not jump there, for both.
Side one_side(const ExactBeam& beam, double moment, const Forces& other, Side side) {
  return is_zero_moment(beam, moment - other.moment) ? Side::both : side;
}

// The special points inside a stretch, by x, each a section of its own.
std::vector<Mark> inner_marks(const ExactBeam& beam, const Stretch& s, const ShearRoots& roots) {
  std::vector<Mark> marks;
  for (double root : roots.inside) marks.push_back({root, SectionReason::shear_zero});
  for (double x : moment_roots(beam, s)) {
    const bool at_a_root = std::any_of(roots.inside.begin(), roots.inside.end(), [&](double root) {
      return std::fabs(x - root) <= beam.zero.place_m;
    });
    if (!at_a_root) marks.push_back({x, SectionReason::moment_zero});
  }
  std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.x < b.x; });
  return marks;
}

void add_segment(ExactBeam& beam, const std::vector<ActionEffect>& effects, const Section& end) {
  const double x0 = beam.sections.back().x_m, x1 = end.x_m;
  Segment seg = segment_between(effects, x0, x1);
  seg.start_section = static_cast<int>(beam.sections.size()) - 1;
  const Forces start = forces_at(effects, x0, true);
  const Forces finish = forces_at(effects, x1, false);
  const Intensity q = load_intensity(beam, seg, x0);
  const Stretch s = {x0, x1, start.shear, finish.shear, start.moment, q.q, q.slope};
  seg.pure_bending = s.q == 0.0 && s.k == 0.0 && is_zero_shear(beam, start.shear);
  const ShearRoots roots = shear_roots(beam, s);
  if (roots.at_start)
    add_stationary(beam, seg, seg.start_section, start.moment,
                   one_side(beam, start.moment, forces_at(effects, x0, false), Side::right));
  for (const Mark& m : inner_marks(beam, s, roots)) {
    beam.sections.emplace_back();
    beam.sections.back().x_m = m.x;
    add_reason(beam.sections.back(), m.reason);
    if (m.reason == SectionReason::shear_zero)
      add_stationary(beam, seg, static_cast<int>(beam.sections.size()) - 1,
                     forces_at(effects, m.x, true).moment, Side::both);
  }
  beam.sections.push_back(end);
  seg.end_section = static_cast<int>(beam.sections.size()) - 1;
  if (roots.at_end)
    add_stationary(beam, seg, seg.end_section, finish.moment,
                   one_side(beam, finish.moment, forces_at(effects, x1, true), Side::left));
  beam.segments.push_back(seg);
}

// A value that is 0 at the tolerance is stored as 0, so that every output
// (the JSON among them) says 0 where the hand calculation does.
Forces snapped(const ExactBeam& beam, Forces f) {
  if (is_zero_shear(beam, f.shear)) f.shear = 0.0;
  if (is_zero_moment(beam, f.moment)) f.moment = 0.0;
  return f;
}

void fill_section_values(ExactBeam& beam, const std::vector<ActionEffect>& effects) {
  const size_t last = beam.sections.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    Section& s = beam.sections[i];
    if (i > 0) {
      const Forces left = snapped(beam, forces_at(effects, s.x_m, false));
      s.shear_left_kn = left.shear;
      s.moment_left_knm = left.moment;
    }
    if (i < last) {
      const Forces right = snapped(beam, forces_at(effects, s.x_m, true));
      s.shear_right_kn = right.shear;
      s.moment_right_knm = right.moment;
    }
  }
}

// A section inside the span where M is 0 on both sides and changes sign
// from the section before to the one after is where M crosses the axis too
// (a force standing at that point, say).
void mark_moment_zeros(ExactBeam& beam) {
  for (size_t i = 1; i + 1 < beam.sections.size(); ++i) {
    Section& s = beam.sections[i];
    const double before = *beam.sections[i - 1].moment_right_knm;
    const double after = *beam.sections[i + 1].moment_left_knm;
    if (is_zero_moment(beam, *s.moment_left_knm) && is_zero_moment(beam, *s.moment_right_knm) &&
        !is_zero_moment(beam, before) && !is_zero_moment(beam, after) && (before > 0) != (after > 0))
      add_reason(s, SectionReason::moment_zero);
  }
}

}  // namespace

void add_reason(Section& s, SectionReason reason) {
  if (std::find(s.reasons.begin(), s.reasons.end(), reason) == s.reasons.end())
    s.reasons.push_back(reason);
  std::sort(s.reasons.begin(), s.reasons.end());
}

void build_sections(ExactBeam& beam) {
  const std::vector<Section> load_points = load_sections(beam);
  beam.sections.push_back(load_points[0]);
  std::vector<ActionEffect> effects;
  for (const Action& a : beam.actions) effects.push_back(effect_of(a));
  for (size_t i = 1; i < load_points.size(); ++i) add_segment(beam, effects, load_points[i]);
  fill_section_values(beam, effects);
  mark_moment_zeros(beam);
}

}  // namespace analysis
