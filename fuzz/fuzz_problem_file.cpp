// Fuzzes the problem file's reader on any bytes: no crash, a refusal says
// where, and a problem it accepts is one the model can analyse, written
// back in the same form and read again as the same problem.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/exact_beam.h"
#include "control/problem_json.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool finite_results(const analysis::ExactBeam& e) {
  for (const analysis::Reaction& r : e.reactions)
    if (!std::isfinite(r.force_kn) || !std::isfinite(r.moment_knm)) return false;
  for (const analysis::Section& s : e.sections)
    for (const std::optional<double>& v :
         {s.shear_left_kn, s.shear_right_kn, s.moment_left_knm, s.moment_right_knm})
      if (v && !std::isfinite(*v)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  analysis::BeamModel model;
  std::string error;
  if (!control::read_model_json(text, model, error)) {
    check(!error.empty());
    return 0;
  }
  check(analysis::model_fault(model).message.empty());
  const analysis::ExactBeam beam = analysis::analyse_beam_model(model);
  check(beam.solved && finite_results(beam));
  analysis::BeamModel again;
  check(control::read_model_json(control::model_json(model).dump(), again, error));
  check(control::model_json(again) == control::model_json(model));
  return 0;
}
