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

std::string number(double value) { return shortest_text(value); }

std::string metres(double x) { return number(x) + " m"; }

// The limit itself passes, and both infinity and a value that is not a number fail, as neither
// compares as at most max_value.
bool in_range(double value) { return std::fabs(value) <= max_value; }

// Both ends belong to the beam: on a 6 m beam, 0 and 6 pass and 6.001 does not.
bool on_beam(double x, double length) { return x >= 0.0 && x <= length; }

std::string off_beam(const std::string& what, double length) {
  return what + " lies outside the beam (0 ... " + metres(length) + ")";
}

// A default ModelFault, with its empty message, means no fault. For a clamp the pin and roller
// fields are not read, so whatever they hold is accepted.
ModelFault supports_fault(const BeamModel& m) {
  if (m.supports != Supports::pin_and_roller) return {};
  const double l = m.length_m;
  if (!on_beam(m.pin_m, l))
    return {off_beam("the pin at " + metres(m.pin_m), l), "supports", -1, "pin_m"};
  if (!on_beam(m.roller_m, l))
    return {off_beam("the roller at " + metres(m.roller_m), l), "supports", -1, "roller_m"};
  // Tested before the order below, so that coincident supports get their own message. The roller's
  // reaction is later divided by roller_m - pin_m, which must not be 0.
  if (m.pin_m == m.roller_m)
    return {"the pin and the roller both stand at " + metres(m.pin_m) +
                ": the beam would turn about that point",
            "supports", -1, "roller_m"};
  if (!(m.pin_m < m.roller_m))
    return {"the pin at " + metres(m.pin_m) + " stands right of the roller at " +
                metres(m.roller_m) + "; give the supports left to right",
            "supports", -1, "pin_m"};
  return {};
}

// The index reported is that of the first entry too many: with 51 forces and a limit of 50 it is
// 50, the 51st entry counted from 0.
template <class List>
ModelFault count_fault(const List& list, const char* plural, const char* name) {
  if (static_cast<int>(list.size()) <= max_of_a_kind) return {};
  return {std::to_string(list.size()) + " " + plural + ": at most " +
              std::to_string(max_of_a_kind) + " of each kind",
          name, max_of_a_kind, ""};
}

// Where a fault of an entry stands.
struct Entry {
  std::string what;  // "force 2"
  const char* list;
  int index;
};

ModelFault entry_fault(const Entry& e, const std::string& message, const char* field) {
  return {e.what + message, e.list, e.index, field};
}

ModelFault value_fault(const Entry& e, double value, const char* unit, const char* field) {
  if (in_range(value)) return {};
  return entry_fault(e, ": " + number(value) + " " + unit + " is out of range (at most " +
                            number(max_value) + " in size)",
                     field);
}

// The value is judged before the place, so an entry wrong in both is reported for its value.
// Callers read an empty message as a pass.
ModelFault point_fault(const Entry& e, double value, const char* unit, const char* field,
                       double x, double length) {
  ModelFault fault = value_fault(e, value, unit, field);
  if (!fault.message.empty()) return fault;
  if (!on_beam(x, length)) return entry_fault(e, off_beam(": its point " + metres(x), length), "x_m");
  return {};
}

// Three place tests together keep the load within 0 ... L: the start is not left of 0, the end not
// past L, and the start not after the end. On a 6 m beam a load from 5 to 3 passes the first two
// and stops at the third. Equal start and end are accepted.
ModelFault load_fault(const Entry& e, const LinearLoad& q, double length) {
  ModelFault fault = value_fault(e, q.kn_per_m_start, "kN/m", "kn_per_m_start");
  if (fault.message.empty()) fault = value_fault(e, q.kn_per_m_end, "kN/m", "kn_per_m_end");
  if (!fault.message.empty()) return fault;
  if (!(q.start_m >= 0.0))
    return entry_fault(e, " starts at " + metres(q.start_m) + ", left of the beam", "start_m");
  if (!(q.end_m <= length))
    return entry_fault(e, " ends at " + metres(q.end_m) + ", past the beam's end at " +
                              metres(length),
                       "end_m");
  if (!(q.start_m <= q.end_m))
    return entry_fault(e, " starts at " + metres(q.start_m) + ", after its end at " +
                              metres(q.end_m),
                       "start_m");
  return {};
}

// The text counts from 1 and the index from 0: i = 1 for a force gives "force 2" with index 1.
Entry entry(const char* name, const char* list, size_t i) {
  return {std::string(name) + " " + std::to_string(i + 1), list, static_cast<int>(i)};
}

// Stops at the first fault, going through forces, then couples, then distributed loads, each in
// list order. The length must have been checked already, as each place is measured against it.
ModelFault loads_fault(const BeamModel& m) {
  const double l = m.length_m;
  for (size_t i = 0; i < m.forces.size(); ++i) {
    ModelFault f = point_fault(entry("force", "forces", i), m.forces[i].kn, "kN", "kn",
                               m.forces[i].x_m, l);
    if (!f.message.empty()) return f;
  }
  for (size_t i = 0; i < m.couples.size(); ++i) {
    ModelFault f = point_fault(entry("couple", "couples", i), m.couples[i].knm, "kN·m", "knm",
                               m.couples[i].x_m, l);
    if (!f.message.empty()) return f;
  }
  for (size_t i = 0; i < m.loads.size(); ++i) {
    ModelFault f = load_fault(entry("distributed load", "loads", i), m.loads[i], l);
    if (!f.message.empty()) return f;
  }
  return {};
}

// A whole number a 16-bit load holds.
bool whole_load(double value) {
  // The range test is what makes the later casts to int16_t well defined. 2.5 fails the first
  // comparison, 40000 the last.
  return value == std::trunc(value) && value >= INT16_MIN && value <= INT16_MAX;
}

// A place a 32-bit real holds as the same decimal.
bool float_place(double x) { return as_typed(static_cast<float>(x)) == x; }

// The model's loads that carry something, each kind at most once.
struct OwnLoads {
  // Pointers into the model's own lists, null when no such load carries anything; they hold only
  // while that model lives unchanged.
  const PointForce* force = nullptr;
  const PointCouple* couple = nullptr;
  const LinearLoad* load = nullptr;
  // Once false it stays false, and the pointers are then of no use.
  bool fits = true;
};

// Entries of 0 are skipped before any test, so a zero force at a place a 32-bit real cannot hold
// does not spoil the fit. Of two nonzero forces the second clears fits, because the pointer is
// already set.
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
  // A load of zero length stays: the program's problem keeps its place (the
  // grid keys show it) and says it carries nothing.
  for (const LinearLoad& q : m.loads) {
    if (q.kn_per_m_start == 0 && q.kn_per_m_end == 0) continue;
    // The intensities must be equal as the program's problem has one number for the load; a
    // triangle therefore never fits.
    own.fits &= !own.load && q.kn_per_m_start == q.kn_per_m_end && whole_load(q.kn_per_m_start) &&
                float_place(q.start_m) && float_place(q.end_m);
    own.load = &q;
  }
  return own;
}

}  // namespace

// Digit by digit, as the browser build's library has no to_chars of a double;
// below a million from the digits of the whole part on, so that 10 is "10",
// not "1e+01"; the far larger figures of a refusal keep the short "2e+06".
constexpr int plain_whole_digits = 6;

// Tries growing precision until the text reads back as the same double. For 12.5 it starts at two
// digits, which read back as 12, and stops at three with "12.5". 2000000 has seven whole digits,
// so it starts at one and gives "2e+06".
std::string shortest_text(double value) {
  char text[40];
  const double size = std::fabs(value);
  // Sizes below 1, huge ones and non-numbers take 1 without calling log10, whose result for 0 or
  // infinity could not be cast to int.
  const int digits_of_whole = size >= 1.0 && size < 1e17 ? static_cast<int>(std::log10(size)) + 1 : 1;
  const int whole = digits_of_whole <= plain_whole_digits ? digits_of_whole : 1;
  // Seventeen significant digits identify any double, so a finite value always ends with a text
  // that reads back. A value that is not a number never equals itself and keeps the last text
  // written.
  for (int digits = whole; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

// Going through the decimal text matters: the float nearest 2.3 widens directly to 2.2999999523,
// while its shortest text "2.3" reads back as the double 2.3.
double as_typed(float value) {
  char text[32];
  // to_chars writes no terminating zero, so the end of the text is known only from written.ptr.
  const auto written = std::to_chars(text, text + sizeof text, value);
  double typed = value;
  std::from_chars(text, written.ptr, typed);
  return typed;
}

// The length comes first because the support and load checks compare places with it.
ModelFault model_fault(const BeamModel& m) {
  const double l = m.length_m;
  if (!(l > 0.0)) return {"the length " + metres(l) + " is not above 0", "", -1, "length_m"};
  if (!(l <= max_length_m))
    return {"the length " + metres(l) + " is out of range (at most " + metres(max_length_m) + ")",
            "", -1, "length_m"};
  // All four checks run before the loop looks at them; their order here decides which fault is
  // reported.
  for (const ModelFault& fault : {count_fault(m.forces, "forces", "forces"),
                                  count_fault(m.couples, "couples", "couples"),
                                  count_fault(m.loads, "distributed loads", "loads"),
                                  supports_fault(m)})
    if (!fault.message.empty()) return fault;
  return loads_fault(m);
}

// Any beam type other than simply_supported becomes a left clamp. The roller takes the converted
// length itself, so own_kind_problem can compare the two exactly.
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
  // Compared after conversion; a load whose end lies before its start is dropped as well as one of
  // zero length.
  if (p.load_kn_per_m != 0 && start < end) {
    const double q = p.load_kn_per_m;
    m.loads.push_back({start, end, q, q});
  }
  if (p.moment_knm != 0)
    m.couples.push_back({static_cast<double>(p.moment_knm), as_typed(p.moment_x_m)});
  return m;
}

// Every condition is settled before a number is narrowed, so the casts below lose nothing: loads
// are whole and in range, and places read back as the same decimal.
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
  // A new BeamProblem starts with loads of 20, 10 and 40, so each must be cleared or a model
  // without that load would gain one. The places of absent loads keep their defaults.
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
    // Either end's intensity would do, as own_loads has required them to be equal.
    p.load_kn_per_m = static_cast<int16_t>(own.load->kn_per_m_start);
    p.load_start_m = static_cast<float>(own.load->start_m);
    p.load_end_m = static_cast<float>(own.load->end_m);
  }
  return p;
}

}  // namespace analysis
