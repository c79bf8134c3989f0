// The worked solution read back as a student would check it, on thousands
// of seeded problems: every collected Q(x) and M(x) is evaluated at the
// points printed on the lines below it and must give the values printed
// there, and those must be the exact section table's; the statements about
// extremes must not contradict the table. Differences are allowed only as
// far as the printed rounding (half a unit of the third decimal in every
// printed number) carries them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "analysis/problem_variants.h"
#include "analysis/worked_solution.h"

namespace {

using analysis::BeamProblem;
using analysis::ExactBeam;
using Lines = std::vector<std::string>;

constexpr double half_unit = 0.0005;  // of the printed third decimal

// A small portable generator: the same problems on every standard library.
struct Stream {
  uint64_t state;
  uint64_t next() {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int between(int low, int high) { return low + static_cast<int>(next() % (high - low + 1)); }
};

// Places on a grid of `step` m; loads 0 one time in six.
BeamProblem random_problem(Stream& s, double step, int max_steps) {
  const int length = s.between(1, max_steps);
  const auto place = [&] { return static_cast<float>(s.between(0, length) * step); };
  const auto load = [&] { return static_cast<int16_t>(s.between(0, 5) == 0 ? 0 : s.between(-60, 60)); };
  float a = place(), b = place();
  if (a > b) std::swap(a, b);
  return {static_cast<int16_t>(s.between(1, 2)), static_cast<float>(length * step), load(), place(),
          load(), a, b, load(), place()};
}

// The lines with their wrapped continuations joined back.
Lines unwrapped(const Lines& lines) {
  Lines out;
  std::vector<size_t> indents;
  for (const std::string& line : lines) {
    const size_t indent = line.find_first_not_of(' ');
    if (!out.empty() && indent != std::string::npos && indent >= indents.back() + 4) {
      out.back() += " " + line.substr(indent);
      continue;
    }
    out.push_back(line);
    indents.push_back(indent == std::string::npos ? 0 : indent);
  }
  return out;
}

double number(const std::string& text) { return std::stod(text); }

// "-22.5 + 40·x - 10·x^2" as its three coefficients.
bool read_polynomial(const std::string& text, double (&c)[3]) {
  c[0] = c[1] = c[2] = 0;
  std::string rest = text;
  double sign = 1;
  while (!rest.empty()) {
    if (rest[0] == '-') {
      sign = -1;
      rest.erase(0, 1);
    }
    const size_t end = std::min(rest.find(" + "), rest.find(" - "));
    std::string term = rest.substr(0, end);
    int power = 0;
    if (term.size() >= 3 && term.compare(term.size() - 3, 3, "x^2") == 0) {
      power = 2;
      term.erase(term.size() - 3);
    } else if (!term.empty() && term.back() == 'x') {
      power = 1;
      term.pop_back();
    }
    if (term.size() >= 2 && term.compare(term.size() - 2, 2, "·") == 0) term.erase(term.size() - 2);
    c[power] += sign * (term.empty() ? 1.0 : number(term));
    if (end == std::string::npos) break;
    sign = rest[end + 1] == '-' ? -1 : 1;
    rest.erase(0, end + 3);
  }
  return true;
}

double at(const double (&c)[3], double x) { return c[0] + c[1] * x + c[2] * x * x; }

// How far rounding to three decimals can carry P(x) from the value printed
// beside it: each coefficient, x and the value itself half a unit off.
double slack(const double (&c)[3], double x) {
  const double ax = std::fabs(x);
  return 1.01 * (half_unit * (2 + ax + ax * ax) + half_unit * std::fabs(c[1] + 2 * c[2] * x)) +
         1e-9;
}

std::string after(const std::string& line, const std::string& marker) {
  const size_t at = line.rfind(marker);
  return at == std::string::npos ? "" : line.substr(at + marker.size());
}

struct Checker {
  const ExactBeam& beam;
  const std::string& name;
  int disagreements = 0;
  int checks = 0;

  void expect(bool ok, const std::string& what) {
    ++checks;
    if (ok) return;
    if (++disagreements <= 3) ADD_FAILURE() << name << ": " << what;
  }
  void close(double got, double want, double within, const std::string& what) {
    expect(std::fabs(got - want) <= within,
           what + ": " + std::to_string(got) + " against " + std::to_string(want));
  }
};

// "  at x = X m: Q = V kN, M = W kN·m"
void check_end(Checker& c, const std::string& line, const double (&q)[3], const double (&m)[3],
               double exact_q, double exact_m) {
  const double x = number(after(line, "at x = "));
  const double v = number(after(line, ": Q = "));
  const double w = number(after(line, ", M = "));
  c.close(at(q, x), v, slack(q, x), line + " (Q)");
  c.close(at(m, x), w, slack(m, x), line + " (M)");
  c.close(v, exact_q, half_unit + 1e-9, line + " (Q against the table)");
  c.close(w, exact_m, half_unit + 1e-9, line + " (M against the table)");
}

// Walks the segments part; returns the number of segments read.
size_t check_segments(Checker& c, const Lines& lines) {
  size_t segment = 0;
  double q[3] = {}, m[3] = {};
  int ends = 0;
  double root = 0;
  for (const std::string& line : lines) {
    if (line.rfind("Segment ", 0) == 0) {
      ++segment, ends = 0;
      continue;
    }
    if (segment == 0 || segment > c.beam.segments.size()) continue;
    const analysis::Segment& seg = c.beam.segments[segment - 1];
    const analysis::Section& from = c.beam.sections[seg.start_section];
    const analysis::Section& to = c.beam.sections[seg.end_section];
    if (line.rfind("  Q(x) = ", 0) == 0) read_polynomial(after(line, " = "), q);
    if (line.rfind("  M(x) = ", 0) == 0) read_polynomial(after(line, " = "), m);
    if (line.rfind("  at x = ", 0) == 0) {
      if (ends++ == 0) check_end(c, line, q, m, *from.shear_right_kn, *from.moment_right_knm);
      else check_end(c, line, q, m, *to.shear_left_kn, *to.moment_left_knm);
    }
    if (line.rfind("  Q changes sign: ", 0) == 0) {
      root = number(after(line, "= "));
      c.close(at(q, root), 0, slack(q, root), line);
      c.expect(seg.shear_zero_section.has_value(), line + ": no Q = 0 in the table");
    }
    if (line.rfind("  M(x0) = ", 0) == 0) {
      const double w = number(line.substr(line.find("≈ ") != std::string::npos ? line.find("≈ ") + 4
                                                                                  : line.rfind(" = ") + 3));
      c.close(at(m, root), w, slack(m, root), line);
    }
    if (line.rfind("  Q = 0 at x = ", 0) == 0) {
      const double x = number(after(line, "at x = "));
      c.close(at(q, x), 0, slack(q, x), line + " (Q)");
      c.close(at(m, x), number(after(line, ": M = ")), slack(m, x), line + " (M)");
    }
    if (line.find("pure bending, M = ") != std::string::npos) {
      c.expect(std::fabs(q[0]) <= half_unit && q[1] == 0 && m[1] == 0 && m[2] == 0, line);
      c.close(m[0], number(after(line, "M = ")), half_unit * 2, line);
    }
  }
  return segment;
}

// The statements about extremes, against the table.
void check_extremes(Checker& c, const Lines& lines) {
  double largest_m = 0, largest_q = 0;
  bool q_zero_inside = false, q_changes_sign = false;
  const auto& sections = c.beam.sections;
  for (size_t i = 0; i < sections.size(); ++i) {
    const analysis::Section& s = sections[i];
    for (const auto& v : {s.moment_left_knm, s.moment_right_knm})
      if (v) largest_m = std::max(largest_m, std::fabs(*v));
    for (const auto& v : {s.shear_left_kn, s.shear_right_kn})
      if (v) largest_q = std::max(largest_q, std::fabs(*v));
    if (i == 0 || i + 1 == sections.size()) continue;
    const double l = *s.shear_left_kn, r = *s.shear_right_kn;
    if (std::fabs(l) < half_unit || std::fabs(r) < half_unit) q_zero_inside = true;
    if ((l > half_unit && r < -half_unit) || (l < -half_unit && r > half_unit)) q_changes_sign = true;
  }
  for (const std::string& line : lines) {
    if (line.rfind("  largest |M| = ", 0) == 0)
      c.close(number(after(line, "|M| = ")), largest_m, half_unit + 1e-9, line);
    if (line.rfind("  largest |Q| = ", 0) == 0)
      c.close(number(after(line, "|Q| = ")), largest_q, half_unit + 1e-9, line);
    if (line.find("M has no extremum") != std::string::npos)
      c.expect(!q_zero_inside && !q_changes_sign, line + ": the table shows one");
  }
}

// Counts the problems that disagree and the lines checked, so that a
// parser that stopped reading the lines cannot pass by checking nothing.
struct Tally {
  int disagreeing = 0;
  long checks = 0;
};

void check_problem(const BeamProblem& p, const std::string& name, Tally& tally) {
  const ExactBeam beam = analysis::analyse_exact_beam(p);
  const Lines lines = unwrapped(analysis::worked_solution(beam, analysis::Language::english));
  Checker c{beam, name};
  const size_t segments = check_segments(c, lines);
  if (beam.typed.force_kn != 0 || beam.typed.moment_knm != 0 || beam.typed.load_kn_per_m != 0)
    c.expect(segments == beam.segments.size() || segments == 0, "segments missing");
  check_extremes(c, lines);
  if (c.disagreements) ++tally.disagreeing;
  tally.checks += c.checks;
}

std::string describe(const BeamProblem& p) {
  return "--type " + std::to_string(p.beam_type) + " --length " + std::to_string(p.length_m) +
         " --force " + std::to_string(p.force_kn) + "@" + std::to_string(p.force_x_m) +
         " --load " + std::to_string(p.load_kn_per_m) + "@" + std::to_string(p.load_start_m) +
         ".." + std::to_string(p.load_end_m) + " --moment " + std::to_string(p.moment_knm) + "@" +
         std::to_string(p.moment_x_m);
}

TEST(WorkedSweep, EveryPrintedFormulaGivesThePrintedValuesOnAHalfMetreGrid) {
  Stream s{21};
  Tally tally;
  constexpr int problems = 1500;
  for (int i = 0; i < problems; ++i) {
    const BeamProblem p = random_problem(s, 0.5, 24);
    check_problem(p, describe(p), tally);
  }
  EXPECT_EQ(tally.disagreeing, 0);
  EXPECT_GT(tally.checks, 10 * problems);
}

TEST(WorkedSweep, EveryPrintedFormulaGivesThePrintedValuesWithPlacesInTenths) {
  Stream s{22};
  Tally tally;
  constexpr int problems = 600;
  for (int i = 0; i < problems; ++i) {
    const BeamProblem p = random_problem(s, 0.1, 120);
    check_problem(p, describe(p), tally);
  }
  EXPECT_EQ(tally.disagreeing, 0);
  EXPECT_GT(tally.checks, 10 * problems);
}

// A class's variants, the README's seed among them (variant 22 of seed 17
// has a couple at its Q = 0 point).
TEST(WorkedSweep, ClassVariantsReadBackTheSame) {
  Tally tally;
  for (uint64_t seed : {17u, 2024u}) {
    const std::vector<BeamProblem> variants = analysis::problem_variants({seed}, 200);
    for (size_t k = 0; k < variants.size(); ++k)
      check_problem(variants[k], "seed " + std::to_string(seed) + " variant " + std::to_string(k + 1),
                    tally);
  }
  EXPECT_EQ(tally.disagreeing, 0);
  EXPECT_GT(tally.checks, 10 * 400);
}

}  // namespace
