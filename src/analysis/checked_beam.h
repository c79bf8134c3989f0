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

// Downward positive, varying linearly from start to end (uniform when equal).
struct SpreadLoad {
  double kn_per_m_start = 0.0, kn_per_m_end = 0.0;
  double start_m = 0.0, end_m = 0.0;
};

// The loads of a problem, as a student (rightly or wrongly) takes them.
struct LoadSet {
  Supports supports = Supports::pin_and_roller;
  double pin_m = 0.0, roller_m = 0.0;  // two supports only
  double length_m = 0.0;
  std::vector<PointForce> forces;
  std::vector<PointCouple> couples;
  std::vector<SpreadLoad> spread;
};

// Held by a clamp (at either end) rather than a pin and a roller.
inline bool clamped(const LoadSet& loads) { return loads.supports != Supports::pin_and_roller; }

// Where the clamp stands; a clamped beam only.
inline double clamp_x(const LoadSet& loads) {
  return loads.supports == Supports::clamp_right ? loads.length_m : 0.0;
}

struct SupportReactions {
  double a_kn = 0.0;       // upward, at the pin (the clamp's force for a clamped beam)
  double b_kn = 0.0;       // upward, at the roller; 0 for a clamped beam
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
  // A general beam names its couples M1, M2, ...: no sentence may call one M0.
  bool couples_numbered = false;
};

// The exact analysis in the checker's records; the beam must be solved.
CheckedBeam checked_beam(const ExactBeam& beam);

}  // namespace analysis
