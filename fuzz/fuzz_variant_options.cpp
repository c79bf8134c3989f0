// Fuzzes the variant options with any argument vector, as `vergo variants`
// and `vergo --variant` read them, and checks the generator's rules on every
// problem of each set they ask for: lengths, loads and places as a teacher
// sets them, the types asked for, no problem twice, each one accepted.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/beam_grid.h"
#include "analysis/problem_check.h"
#include "analysis/model_variants.h"
#include "analysis/problem_variants.h"
#include "argument_vector.h"
#include "control/picked_variant.h"
#include "control/variants_request.h"

namespace {

using analysis::BeamProblem;

bool on_half_metre_grid(float x) { return std::fmod(x * 2.0f, 1.0f) == 0.0f; }
bool whole_fives_up_to_50(int16_t load) { return load % 5 == 0 && load >= -50 && load <= 50; }

bool keeps_the_rules(const BeamProblem& p) {
  const bool simply = p.beam_type == analysis::simply_supported;
  if (!simply && p.beam_type != analysis::cantilever) return false;
  if (!(p.length_m >= 2.0f && p.length_m <= 10.0f && on_half_metre_grid(p.length_m))) return false;
  if (!whole_fives_up_to_50(p.force_kn) || !whole_fives_up_to_50(p.load_kn_per_m) ||
      !whole_fives_up_to_50(p.moment_knm))
    return false;
  if ((p.force_kn == 0) + (p.load_kn_per_m == 0) + (p.moment_knm == 0) > 1) return false;
  for (float x : {p.force_x_m, p.load_start_m, p.load_end_m, p.moment_x_m})
    if (!(x >= 0.0f && x <= p.length_m && on_half_metre_grid(x))) return false;
  if (p.load_end_m - p.load_start_m < 1.0f) return false;
  if (p.force_kn != 0 && (p.force_x_m == 0.0f || (simply && p.force_x_m == p.length_m)))
    return false;
  if (p.moment_knm != 0 && !simply && p.moment_x_m == 0.0f) return false;
  if (p.force_kn != 0 && p.moment_knm != 0 && p.force_x_m == p.moment_x_m) return false;
  return analysis::check_problem(p, 1) == analysis::ProblemRule::none &&
         analysis::check_problem(p, analysis::max_grid_intervals) == analysis::ProblemRule::none;
}

bool of_the_types(const BeamProblem& p, analysis::VariantTypes types) {
  if (types == analysis::VariantTypes::cantilevers) return p.beam_type == analysis::cantilever;
  if (types == analysis::VariantTypes::simply_supported_beams)
    return p.beam_type == analysis::simply_supported;
  return true;
}

// A general beam: accepted by the analysis, not one the screens could show
// (their kinds have problem_variants), no beam twice.
void check_model_set(const analysis::VariantSet& set, int count) {
  const std::vector<analysis::BeamModel> models = analysis::model_variants(set, count);
  if (models.size() != static_cast<std::size_t>(count)) std::abort();
  for (std::size_t i = 0; i < models.size(); ++i) {
    if (!analysis::model_fault(models[i]).message.empty() || analysis::own_kind_problem(models[i]))
      std::abort();
    for (std::size_t j = 0; j < i; ++j)
      if (analysis::same_model(models[i], models[j])) std::abort();
  }
}

void check_set(const analysis::VariantSet& set, int count) {
  if (!analysis::screen_kinds(set.types)) return check_model_set(set, count);
  const std::vector<BeamProblem> problems = analysis::problem_variants(set, count);
  if (problems.size() != static_cast<std::size_t>(count)) std::abort();
  for (std::size_t i = 0; i < problems.size(); ++i) {
    if (!keeps_the_rules(problems[i]) || !of_the_types(problems[i], set.types)) std::abort();
    for (std::size_t j = 0; j < i; ++j)
      if (analysis::same_problem(problems[i], problems[j])) std::abort();
  }
}

// `vergo variants`: a refusal has its line; a set asked for keeps the rules.
void fuzz_variants(const std::vector<std::string>& args) {
  control::VariantsRequest request;
  std::string error;
  if (!control::parse_variants_options(args, request, error)) {
    if (error.empty()) std::abort();
    return;
  }
  if (request.help) return;
  if (request.count < 1 || request.count > analysis::max_variants || request.folder.empty())
    std::abort();
  check_set(request.set, request.count);
}

// `vergo --variant K --seed S`: the picked problem is variant K of its set.
void fuzz_pick(const std::vector<std::string>& args) {
  control::VariantPick pick;
  std::string error;
  for (std::size_t at = 0; at < args.size(); ++at) {
    const control::VariantOption read = control::read_variant_option(args, at, pick, error);
    if (read == control::VariantOption::malformed) {
      if (error.empty()) std::abort();
      return;
    }
  }
  if (!control::variant_pick_complete(pick, error)) {
    if (error.empty()) std::abort();
    return;
  }
  if (pick.number == 0) return;
  if (pick.number < 1 || pick.number > analysis::max_variants) std::abort();
  if (!analysis::screen_kinds(pick.set.types)) {
    if (!analysis::model_fault(control::picked_model(pick)).message.empty()) std::abort();
    return;
  }
  const BeamProblem picked = control::picked_problem(pick);
  if (!keeps_the_rules(picked) || !of_the_types(picked, pick.set.types)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> args = fuzzing::argument_vector(data, size);
  fuzz_variants(args);
  fuzz_pick(args);
  return 0;
}
