// What the answer checker knows of a solved beam: its loads, its reactions,
// the values at every section and the vertices of M, in records of its own.
// The checker reads the exact analysis through checked_beam() alone, so that
// the analysis's internals can change without touching the checker.
#pragma once

#include <optional>
#include <vector>

#include "analysis/exact_beam.h"

namespace analysis {

// PointForce (kN downward) and PointCouple (kN*m counter-clockwise) are the
// general beam model's (beam_model.h, through exact_beam.h).

struct SpreadLoad {
  double kn_per_m = 0.0;  // downward positive
  double start_m = 0.0, end_m = 0.0;
};

// The loads of a problem, as a student (rightly or wrongly) takes them.
struct LoadSet {
  bool cantilever = false;  // clamped at x = 0; else supports at x = 0 and x = L
  double length_m = 0.0;
  std::vector<PointForce> forces;
  std::vector<PointCouple> couples;
  std::vector<SpreadLoad> spread;
};

struct SupportReactions {
  double a_kn = 0.0;       // upward, at x = 0 (the clamp's force for a cantilever)
  double b_kn = 0.0;       // upward, at x = L; 0 for a cantilever
  double clamp_knm = 0.0;  // counter-clockwise; 0 for two supports
};

struct SectionValues {
  double x_m = 0.0;
  std::optional<double> shear_left_kn, shear_right_kn;  // no left side at 0, no right at L
  std::optional<double> moment_left_knm, moment_right_knm;
};

struct MomentVertex {
  double x_m = 0.0;  // where Q = 0 under a distributed load
  double moment_knm = 0.0;
};

struct CheckedBeam {
  LoadSet loads;
  SupportReactions reactions;
  std::vector<SectionValues> sections;  // by x
  std::vector<MomentVertex> vertices;   // by x
  double max_shear_kn = 0.0;            // magnitudes
  double max_moment_knm = 0.0;
};

// The exact analysis in the checker's records; the beam must be solved.
CheckedBeam checked_beam(const ExactBeam& beam);

}  // namespace analysis
