// The general beam problem's checks and its two-way link with the program's
// own problem. Every comparison is written so that a value that is not a
// number fails it.
#include "analysis/beam_model.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace analysis {
namespace {

// The fewest significant digits that read back to the value (the browser
// build's library has no to_chars of a double).
std::string number(double value) {
  char text[40];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

std::string metres(double x) { return number(x) + " m"; }

bool in_range(double value) { return std::fabs(value) <= max_value; }

bool on_beam(double x, double length) { return x >= 0.0 && x <= length; }

std::string off_beam(const std::string& what, double length) {
  return what + " lies outside the beam (0 ... " + metres(length) + ")";
}

std::string supports_fault(const BeamModel& m) {
  if (m.supports != Supports::pin_and_roller) return "";
  const double l = m.length_m;
  if (!on_beam(m.pin_m, l)) return off_beam("the pin at " + metres(m.pin_m), l);
  if (!on_beam(m.roller_m, l))
    return off_beam("the roller at " + metres(m.roller_m), l);
  if (m.pin_m == m.roller_m)
    return "the pin and the roller both stand at " + metres(m.pin_m) +
           ": the beam would turn about that point";
  if (!(m.pin_m < m.roller_m))
    return "the pin at " + metres(m.pin_m) + " stands right of the roller at " +
           metres(m.roller_m) + "; give the supports left to right";
  return "";
}

template <class List>
std::string count_fault(const List& list, const char* plural) {
  if (static_cast<int>(list.size()) <= max_of_a_kind) return "";
  return std::to_string(list.size()) + " " + plural + ": at most " +
         std::to_string(max_of_a_kind) + " of each kind";
}

std::string value_fault(const std::string& what, double value, const char* unit) {
  if (in_range(value)) return "";
  return what + ": " + number(value) + " " + unit + " is out of range (at most " +
         number(max_value) + " in size)";
}

std::string point_fault(const std::string& what, double value, const char* unit, double x,
                        double length) {
  const std::string fault = value_fault(what, value, unit);
  if (!fault.empty()) return fault;
  if (!on_beam(x, length)) return off_beam(what + ": its point " + metres(x), length);
  return "";
}

std::string load_fault(const std::string& what, const LinearLoad& q, double length) {
  std::string fault = value_fault(what, q.kn_per_m_start, "kN/m");
  if (fault.empty()) fault = value_fault(what, q.kn_per_m_end, "kN/m");
  if (!fault.empty()) return fault;
  if (!(q.start_m >= 0.0)) return what + " starts at " + metres(q.start_m) + ", left of the beam";
  if (!(q.end_m <= length))
    return what + " ends at " + metres(q.end_m) + ", past the beam's end at " + metres(length);
  if (!(q.start_m <= q.end_m))
    return what + " starts at " + metres(q.start_m) + ", after its end at " + metres(q.end_m);
  return "";
}

std::string loads_fault(const BeamModel& m) {
  const double l = m.length_m;
  for (size_t i = 0; i < m.forces.size(); ++i) {
    const std::string f = point_fault("force " + std::to_string(i + 1), m.forces[i].kn, "kN",
                                      m.forces[i].x_m, l);
    if (!f.empty()) return f;
  }
  for (size_t i = 0; i < m.couples.size(); ++i) {
    const std::string f = point_fault("couple " + std::to_string(i + 1), m.couples[i].knm,
                                      "kN·m", m.couples[i].x_m, l);
    if (!f.empty()) return f;
  }
  for (size_t i = 0; i < m.loads.size(); ++i) {
    const std::string f = load_fault("distributed load " + std::to_string(i + 1), m.loads[i], l);
    if (!f.empty()) return f;
  }
  return "";
}

// A whole number a 16-bit load holds.
bool whole_load(double value) {
  return value == std::trunc(value) && value >= INT16_MIN && value <= INT16_MAX;
}

// A place a 32-bit real holds as the same decimal.
bool float_place(double x) { return as_typed(static_cast<float>(x)) == x; }

bool carries_something(const LinearLoad& q) {
  return (q.kn_per_m_start != 0 || q.kn_per_m_end != 0) && q.start_m < q.end_m;
}

// The model's loads that carry something, each kind at most once.
struct OwnLoads {
  const PointForce* force = nullptr;
  const PointCouple* couple = nullptr;
  const LinearLoad* load = nullptr;
  bool fits = true;
};

OwnLoads own_loads(const BeamModel& m) {
  OwnLoads own;
  for (const PointForce& f : m.forces) {
    if (f.kn == 0) continue;
    own.fits &= !own.force && whole_load(f.kn) && float_place(f.x_m);
    own.force = &f;
  }
  for (const PointCouple& c : m.couples) {
    if (c.knm == 0) continue;
    own.fits &= !own.couple && whole_load(c.knm) && float_place(c.x_m);
    own.couple = &c;
  }
  for (const LinearLoad& q : m.loads) {
    if (!carries_something(q)) continue;
    own.fits &= !own.load && q.kn_per_m_start == q.kn_per_m_end && whole_load(q.kn_per_m_start) &&
                float_place(q.start_m) && float_place(q.end_m);
    own.load = &q;
  }
  return own;
}

}  // namespace

double as_typed(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double typed = value;
  std::from_chars(text, written.ptr, typed);
  return typed;
}

std::string model_fault(const BeamModel& m) {
  const double l = m.length_m;
  if (!(l > 0.0)) return "the length " + metres(l) + " is not above 0";
  if (!(l <= max_length_m))
    return "the length " + metres(l) + " is out of range (at most " + metres(max_length_m) + ")";
  for (const std::string& fault : {count_fault(m.forces, "forces"),
                                   count_fault(m.couples, "couples"),
                                   count_fault(m.loads, "distributed loads"), supports_fault(m)})
    if (!fault.empty()) return fault;
  return loads_fault(m);
}

BeamModel model_of_problem(const BeamProblem& p) {
  BeamModel m;
  m.length_m = as_typed(p.length_m);
  if (p.beam_type == simply_supported) {
    m.supports = Supports::pin_and_roller;
    m.roller_m = m.length_m;
  } else {
    m.supports = Supports::clamp_left;
  }
  if (p.force_kn != 0) m.forces.push_back({static_cast<double>(p.force_kn), as_typed(p.force_x_m)});
  const double start = as_typed(p.load_start_m), end = as_typed(p.load_end_m);
  if (p.load_kn_per_m != 0 && start < end) {
    const double q = p.load_kn_per_m;
    m.loads.push_back({start, end, q, q});
  }
  if (p.moment_knm != 0)
    m.couples.push_back({static_cast<double>(p.moment_knm), as_typed(p.moment_x_m)});
  return m;
}

std::optional<BeamProblem> own_kind_problem(const BeamModel& m) {
  BeamProblem p;
  const bool simple = m.supports == Supports::pin_and_roller && m.pin_m == 0.0 &&
                      m.roller_m == m.length_m;
  if (!simple && m.supports != Supports::clamp_left) return std::nullopt;
  if (!float_place(m.length_m)) return std::nullopt;
  const OwnLoads own = own_loads(m);
  if (!own.fits) return std::nullopt;
  p.beam_type = simple ? simply_supported : cantilever;
  p.length_m = static_cast<float>(m.length_m);
  p.force_kn = 0;
  p.load_kn_per_m = 0;
  p.moment_knm = 0;
  if (own.force) {
    p.force_kn = static_cast<int16_t>(own.force->kn);
    p.force_x_m = static_cast<float>(own.force->x_m);
  }
  if (own.couple) {
    p.moment_knm = static_cast<int16_t>(own.couple->knm);
    p.moment_x_m = static_cast<float>(own.couple->x_m);
  }
  if (own.load) {
    p.load_kn_per_m = static_cast<int16_t>(own.load->kn_per_m_start);
    p.load_start_m = static_cast<float>(own.load->start_m);
    p.load_end_m = static_cast<float>(own.load->end_m);
  }
  return p;
}

}  // namespace analysis
