// The internal forces of the beam on its grid: every expression is evaluated
// in extended precision (a 64-bit significand) in the order of the textbook
// formulas and rounded to float where it is stored, so the numbers match the
// screen's to the last bit on every machine. Each step is written once for
// any real type of that precision (xreal.h). It keeps its own load
// formulas rather than those of load_effects.h: their float arithmetic, in
// this order, is what the diagrams view and the grid JSON are pinned to.
#include "analysis/force_diagrams.h"

#include <limits>

#include "analysis/beam_grid.h"
#include "analysis/xreal.h"

namespace analysis {
namespace {

// Truncation toward zero, defined for every input: a zero load may stand
// anywhere (its index is never used), so out-of-range and NaN saturate.
template <class Real>
int16_t truncate_to_index(Real k) {
  if (isnan(k)) return 0;
  if (k >= Real(32767.0L)) return std::numeric_limits<int16_t>::max();
  if (k <= Real(-32768.0L)) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(trunc(k));
}

int16_t next_index(int16_t k) {
  return k == std::numeric_limits<int16_t>::max() ? k : static_cast<int16_t>(k + 1);
}

// Last point (1-based) a load at grid index k reaches, kept inside the grid
// so that data no check has seen can never write past the arrays.
int last_point(int16_t k, int point_count) {
  int last = k + 1;
  return last > point_count ? point_count : last;
}

template <class Real>
void add_reaction(const BeamProblem& p, int16_t n, ForceDiagrams& d) {
  const Real r = d.reaction;
  for (int i = 1; i <= n + 1; ++i) {
    const Real x = grid_x_in<Real>(i - 1, p, n);
    d.shear[i - 1] = static_cast<float>(d.shear[i - 1] - r);
    d.moment[i - 1] = static_cast<float>(d.moment[i - 1] - (p.length_m - x) * r);
  }
}

template <class Real>
void add_couple(const BeamProblem& p, int16_t n, const GridIndices& k, ForceDiagrams& d) {
  if (p.moment_knm == 0) return;
  const int last = last_point(k.moment, n + 1);
  for (int i = 1; i <= last; ++i)
    d.moment[i - 1] = static_cast<float>(Real(d.moment[i - 1]) - p.moment_knm);
}

template <class Real>
void add_force(const BeamProblem& p, int16_t n, const GridIndices& k, ForceDiagrams& d) {
  if (p.force_kn == 0) return;
  const Real force = p.force_kn;
  const int last = last_point(k.force, n + 1);
  for (int i = 1; i <= last; ++i) {
    const Real x = grid_x_in<Real>(i - 1, p, n);
    d.shear[i - 1] = static_cast<float>(d.shear[i - 1] + force);
    d.moment[i - 1] = static_cast<float>(d.moment[i - 1] + (p.force_x_m - x) * force);
  }
}

// Points at or left of the load's start carry the whole load at its centre;
// points inside it carry the part from x_i to b.
template <class Real>
void add_distributed_load(const BeamProblem& p, int16_t n, const GridIndices& k,
                          ForceDiagrams& d) {
  if (p.load_kn_per_m == 0) return;
  const Real q = p.load_kn_per_m;
  const Real a = p.load_start_m;
  const Real b = p.load_end_m;
  const int whole_last = last_point(k.load_start, n + 1);
  for (int i = 1; i <= whole_last; ++i) {
    const Real x = grid_x_in<Real>(i - 1, p, n);
    d.shear[i - 1] = static_cast<float>(d.shear[i - 1] + (b - a) * q);
    d.moment[i - 1] = static_cast<float>(d.moment[i - 1] + ((b + a) / 2 - x) * (b - a) * q);
  }
  const int part_last = last_point(k.load_end, n + 1);
  const int part_first = k.load_start + 2 < 1 ? 1 : k.load_start + 2;
  for (int i = part_first; i <= part_last; ++i) {
    const Real x = grid_x_in<Real>(i - 1, p, n);
    d.shear[i - 1] = static_cast<float>(d.shear[i - 1] + (b - x) * q);
    d.moment[i - 1] = static_cast<float>(d.moment[i - 1] + q * (b - x) * (b - x) / 2);
  }
}

// 0, N, then ka, kb, kM, kP for the loads that are there; the shear list
// ends with kP + 1 (right of the force's jump), the moment list with kM + 1.
void list_special_points(const BeamProblem& p, int16_t n, const GridIndices& k,
                         ForceDiagrams& d) {
  SpecialPoints common;
  common.index[common.count++] = 0;
  common.index[common.count++] = n;
  if (p.load_kn_per_m != 0) {
    common.index[common.count++] = k.load_start;
    common.index[common.count++] = k.load_end;
  }
  if (p.moment_knm != 0) common.index[common.count++] = k.moment;
  if (p.force_kn != 0) common.index[common.count++] = k.force;
  d.shear_points = d.moment_points = common;
  if (p.force_kn != 0) d.shear_points.index[d.shear_points.count++] = next_index(k.force);
  if (p.moment_knm != 0) d.moment_points.index[d.moment_points.count++] = next_index(k.moment);
}

}  // namespace

template <class Real>
GridIndices load_grid_indices_in(const BeamProblem& problem, int16_t grid_intervals) {
  const Real per_metre = Real(grid_intervals) / problem.length_m;
  GridIndices k;
  k.force = truncate_to_index(per_metre * problem.force_x_m);
  k.moment = truncate_to_index(per_metre * problem.moment_x_m);
  k.load_start = truncate_to_index(per_metre * problem.load_start_m);
  k.load_end = truncate_to_index(per_metre * problem.load_end_m);
  return k;
}

template <class Real>
void compute_force_diagrams_in(const BeamProblem& problem, int16_t grid_intervals,
                               const GridIndices& indices, ForceDiagrams& diagrams) {
  ForceDiagrams& d = diagrams;
  for (int i = 0; i < grid_capacity; ++i) d.shear[i] = d.moment[i] = 0.0f;
  d.shear_points = d.moment_points = SpecialPoints{};
  d.reaction = 0.0f;
  // Outside 1..640 the grid cannot exist; the settings reader refuses such N.
  if (grid_intervals < 1 || grid_intervals >= grid_capacity) return;

  const Real a = problem.load_start_m;
  const Real b = problem.load_end_m;
  const Real r = ((b - a) * (b + a) * problem.load_kn_per_m / 2 +
                         Real(problem.force_kn) * problem.force_x_m -
                         problem.moment_knm) /
                        problem.length_m;
  d.reaction = problem.beam_type == cantilever ? 0.0f : static_cast<float>(r);

  add_reaction<Real>(problem, grid_intervals, d);
  add_couple<Real>(problem, grid_intervals, indices, d);
  add_force<Real>(problem, grid_intervals, indices, d);
  add_distributed_load<Real>(problem, grid_intervals, indices, d);
  list_special_points(problem, grid_intervals, indices, d);
}

GridIndices load_grid_indices(const BeamProblem& problem, int16_t grid_intervals) {
  return load_grid_indices_in<xreal>(problem, grid_intervals);
}

void compute_force_diagrams(const BeamProblem& problem, int16_t grid_intervals,
                            const GridIndices& indices, ForceDiagrams& diagrams) {
  compute_force_diagrams_in<xreal>(problem, grid_intervals, indices, diagrams);
}

template GridIndices load_grid_indices_in<long double>(const BeamProblem&, int16_t);
template GridIndices load_grid_indices_in<ExtendedReal>(const BeamProblem&, int16_t);
template void compute_force_diagrams_in<long double>(const BeamProblem&, int16_t,
                                                     const GridIndices&, ForceDiagrams&);
template void compute_force_diagrams_in<ExtendedReal>(const BeamProblem&, int16_t,
                                                      const GridIndices&, ForceDiagrams&);

}  // namespace analysis
