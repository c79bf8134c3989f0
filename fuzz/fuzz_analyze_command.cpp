// Fuzzes `vergo analyze` with any argument vector, run whole (reading,
// checking, analysing, printing to /dev/null): it must end with one of its
// three statuses, and what its option reader accepts must keep the reader's
// own promises: a length within its range, a refusal with a message.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "argument_vector.h"
#include "control/analyze_command.h"
#include "control/analyze_request.h"
#include "control/analyze_variant.h"

namespace {

constexpr float shortest_length_m = 1e-4f;

// A length the reader took is no number above 0 (for the problem check to
// refuse) or one of at least the shortest length.
bool length_in_range(float length_m) {
  return std::isfinite(length_m) && (length_m <= 0.0f || length_m >= shortest_length_m);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The reports go nowhere, but every write still succeeds.
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  // "--problem -" reads the standard input: an empty one, never a terminal.
  if (!std::freopen("/dev/null", "r", stdin)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> args = fuzzing::argument_vector(data, size);
  // --figure writes files wherever its words point; a fuzzer writes none.
  for (const std::string& arg : args)
    if (arg.starts_with("--figure")) return 0;

  control::AnalyzeRequest request;
  control::VariantPick pick;
  std::vector<std::string> own;
  std::string error;
  const bool read = control::take_variant_options(args, pick, own, error) &&
                    control::parse_analyze_options(own, request, error);
  if (!read && error.empty()) std::abort();
  if (read && pick.number == 0 && !length_in_range(request.problem.length_m)) std::abort();

  const int status = control::run_analyze_command(args);
  if (status < 0 || status > 2) std::abort();
  // Status 2 is a malformed line, or a problem file that is missing or
  // malformed: the reader takes its name, the command reads it.
  if (!read && status != 2) std::abort();
  if (read && request.problem_file.empty() && status == 2) std::abort();
  return 0;
}
