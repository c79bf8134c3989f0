// `vergo analyze`: reads the options, finds N (from --grid or the settings
// file), checks the problem and prints its analysis. Statuses: 0 done,
// 1 refused problem or no settings, 2 malformed option.
#include "control/analyze_command.h"

#include "control/analyze_json.h"
#include "control/analyze_options.h"
#include "control/analyze_report.h"
#include "control/analyze_request.h"
#include "control/analyze_result.h"
#include "control/analyze_variant.h"
#include "control/figure_files.h"
#include "control/settings_file.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/message_locale.h"

namespace control {
namespace {

using platform::ExitStatus;
using platform::status_code;

constexpr const char* usage_head =
    "usage: vergo analyze [--type 1|2] [--length L] [--force P@X] [--load Q@A..B]\n"
    "                     [--moment M@X] [--grid N] [--labels] [--points] [--steps]\n"
    "                     [--lang ru|en] [--json] [--figure FILE]... [--colour]\n"
    "       vergo analyze --variant K --seed S [--type 1|2|mixed] [--grid N] [--labels]\n"
    "                     [--points] [--steps] [--lang ru|en] [--json]\n"
    "                     [--figure FILE]... [--colour]\n"
    "\n"
    "Analyses one beam without a window: its reactions, the shear force Q and the\n"
    "bending moment M at every section where something happens (both sides of\n"
    "each jump), their extremes and, when asked, the worked solution.\n"
    "\n"
    "Units: lengths and places in m, forces in kN, distributed loads in kN/m,\n"
    "couples and moments in kN·m. Loads are whole numbers (-32768 ... 32767);\n"
    "lengths and places are decimal numbers with a point or a comma (6.5, 6,5),\n"
    "perhaps with an exponent after e or E (65e-1), each stored as the nearest\n"
    "32-bit real; a number may start with + or -.\n"
    "Signs: P and q positive downward; M0 positive counter-clockwise; Q positive\n"
    "when it turns the element clockwise; M positive when the lower fibres are\n"
    "stretched (sagging), as the diagrams view labels it.\n"
    "\n";

constexpr const char* usage_tail =
    "\n"
    "Exit status: 0 done, 1 problem refused, settings missing or a figure not\n"
    "written, 2 bad option, 5 standard output not written.\n";

std::string usage() { return usage_head + option_list(analyze_option_rows()) + usage_tail; }

void write_error(const std::string& line) {
  platform::write_console_line(platform::ConsoleStream::error, line);
}

ReportOptions report_options(const AnalyzeRequest& request) {
  ReportOptions options;
  options.points = request.points;
  options.labels = request.labels;
  options.steps = request.steps;
  options.language =
      request.language.value_or(language_of_locale(platform::message_locale()));
  return options;
}

}  // namespace

int run_analyze_command(const std::vector<std::string>& args) {
  AnalyzeRequest request;
  std::string error;
  VariantPick variant;
  std::vector<std::string> own_args;
  if (!take_variant_options(args, variant, own_args, error) ||
      !parse_analyze_options(own_args, request, error)) {
    write_error("vergo analyze: " + error);
    return status_code(ExitStatus::bad_command_line);
  }
  if (request.help) {
    platform::write_console(platform::ConsoleStream::output, usage());
    return status_code(ExitStatus::done);
  }
  if (variant.number != 0) request.problem = picked_problem(variant);
  if (request.grid_intervals == 0) {
    DisplaySettings settings;
    if (find_and_read_settings(settings_file_name, settings_fallback_path(), settings, error) !=
        SettingsLookup::read) {
      write_error("vergo: " + error);
      return status_code(ExitStatus::failed);
    }
    request.grid_intervals = settings.grid_intervals;
  }
  const analysis::ProblemRule rule =
      analysis::check_problem(request.problem, request.grid_intervals);
  if (rule != analysis::ProblemRule::none) {
    write_error("vergo analyze: problem refused: " + refusal_text(request.problem, rule));
    return status_code(ExitStatus::failed);
  }
  AnalyzeResult result;
  analyse_problem(request.problem, request.grid_intervals, result);
  if (!forces_finite(result)) {
    write_error("vergo analyze: problem refused: its forces overflow the 32-bit real range");
    return status_code(ExitStatus::failed);
  }
  const ReportOptions options = report_options(request);
  if (!request.figures.empty()) {
    const drawing::FigureStyle style{options.language, request.colour,
                                     drawing::FigurePart::answer, ""};
    if (!write_figures(result.exact, request.figures, style, error)) {
      write_error("vergo analyze: " + error);
      return status_code(ExitStatus::failed);
    }
  }
  platform::write_console(platform::ConsoleStream::output, request.json
                                                               ? json_report(result, options)
                                                               : text_report(result, options));
  return status_code(ExitStatus::done);
}

}  // namespace control
