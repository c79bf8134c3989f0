// `vergo analyze`: reads the options, finds N (from --grid or the settings
// file), checks the problem and prints its analysis. Statuses: 0 done,
// 1 refused problem or no settings, 2 malformed option.
#include "control/analyze_command.h"

#include <cmath>

#include "control/analyze_report.h"
#include "control/analyze_request.h"
#include "control/analyze_variant.h"
#include "control/settings_file.h"
#include "platform/console.h"

namespace control {
namespace {

constexpr int status_done = 0;
constexpr int status_refused = 1;
constexpr int status_malformed = 2;

constexpr const char* usage =
    "usage: vergo analyze [--type 1|2] [--length L] [--force P@X] [--load Q@A..B]\n"
    "                     [--moment M@X] [--grid N] [--json] [--points]\n"
    "       vergo analyze --variant K --seed S [--type 1|2|mixed] [--grid N] [--json] [--points]\n"
    "Analyses one beam without a window. Not given: type 1, L 6.0, P 20 at 5.0,\n"
    "q 10 from 0.0 to 4.0, M0 40 at 6.0; a load of 0 means none. N comes from\n"
    "the settings file vergo_8.set unless --grid gives it (1 ... 640). --variant\n"
    "analyses variant K of the set vergo variants makes from seed S and its types.\n"
    "Exit status: 0 done, 1 problem refused or settings missing, 2 bad option.\n";

// A problem whose numbers are too large for 32-bit reals (a length near
// 3e38, say) overflows to infinity; that is no analysis to print.
bool all_finite(const AnalyzeResult& result) {
  const analysis::ForceDiagrams& d = result.analysis.diagrams;
  if (!std::isfinite(d.reaction)) return false;
  for (int i = 0; i <= result.analysis.grid_intervals; ++i) {
    if (!std::isfinite(d.shear[i]) || !std::isfinite(d.moment[i])) return false;
  }
  return true;
}

}  // namespace

int run_analyze_command(const std::vector<std::string>& args) {
  AnalyzeRequest request;
  std::string error;
  VariantPick variant;
  std::vector<std::string> own_args;
  if (!take_variant_options(args, variant, own_args, error) ||
      !parse_analyze_options(own_args, request, error)) {
    platform::write_console_line(platform::ConsoleStream::error, "vergo analyze: " + error);
    return status_malformed;
  }
  if (request.help) {
    platform::write_console(platform::ConsoleStream::output, usage);
    return status_done;
  }
  if (variant.number != 0) request.problem = picked_problem(variant);
  if (request.grid_intervals == 0) {
    DisplaySettings settings;
    if (find_and_read_settings(settings_file_name, settings_fallback_path(), settings, error) !=
        SettingsLookup::read) {
      platform::write_console_line(platform::ConsoleStream::error, error);
      return status_refused;
    }
    request.grid_intervals = settings.grid_intervals;
  }
  const analysis::ProblemRule rule =
      analysis::check_problem(request.problem, request.grid_intervals);
  if (rule != analysis::ProblemRule::none) {
    platform::write_console_line(platform::ConsoleStream::error,
                                 "vergo analyze: problem refused: " +
                                     refusal_text(request.problem, rule));
    return status_refused;
  }
  AnalyzeResult result;
  result.problem = request.problem;
  analysis::analyse_beam(request.problem, request.grid_intervals, result.analysis);
  if (!all_finite(result)) {
    platform::write_console_line(
        platform::ConsoleStream::error,
        "vergo analyze: problem refused: its forces overflow the 32-bit real range");
    return status_refused;
  }
  const std::string report =
      request.json ? json_report(result, request.points) : text_report(result, request.points);
  platform::write_console(platform::ConsoleStream::output, report);
  return status_done;
}

}  // namespace control
