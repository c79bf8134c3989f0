// `vergo analyze`: reads the options, finds N (from --grid or the settings
// file), checks the problem and prints its analysis. Statuses: 0 done,
// 1 refused problem or no settings, 2 malformed option.
#include "control/analyze_command.h"

#include "control/analysis_json.h"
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

constexpr int status_done = platform::status_code(platform::ExitStatus::done);
constexpr int status_refused = platform::status_code(platform::ExitStatus::failed);
constexpr int status_malformed = platform::status_code(platform::ExitStatus::bad_command_line);

constexpr const char* usage =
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
    "lengths and places take a decimal point or a decimal comma (6,5).\n"
    "Signs: P and q positive downward; M0 positive counter-clockwise; Q positive\n"
    "when it turns the element clockwise; M positive when the lower fibres are\n"
    "stretched (sagging), as the diagrams view labels it.\n"
    "\n"
    "  --type 1|2       1 cantilever (clamped at x = 0, free at x = L),\n"
    "                   2 simply supported (supports at x = 0 and x = L); default 1\n"
    "  --length L       the span L, m, 0.0001 ... 3.4028235e+38; default 6\n"
    "  --force P@X      a force of P kN at x = X m; default 20@5\n"
    "  --load Q@A..B    a distributed load of Q kN/m from x = A to x = B m;\n"
    "                   default 10@0..4 (two dots, exactly, between A and B)\n"
    "  --moment M@X     a couple M0 of M kN·m at x = X m; default 40@6\n"
    "                   A load of 0 is none and needs no place (--moment 0).\n"
    "  --variant K --seed S\n"
    "                   variant K (1 ... 500) of the set vergo variants makes from\n"
    "                   seed S, in place of the problem's options; --type then\n"
    "                   names the set's types: 1, 2 or mixed (the default)\n"
    "  --grid N         grid intervals of the diagrams view, 1 ... 640; default\n"
    "                   from the settings file vergo_8.set\n"
    "  --labels         add the values the diagrams view labels, by x, with the\n"
    "                   grid indices of the load points\n"
    "  --points         add Q and M at every grid point (M as stored: positive\n"
    "                   when the upper fibres are stretched)\n"
    "  --steps          add the worked solution: equilibrium equations, Q(x) and\n"
    "                   M(x) segment by segment, the extremes, the diagrams' checks\n"
    "  --lang ru|en     the report's language; default Russian when\n"
    "                   LC_ALL, LC_MESSAGES or LANG (the first set) starts with \"ru\",\n"
    "                   else English\n"
    "  --json           all of it as one JSON object (the steps as a list of lines)\n"
    "  --figure FILE    also draw the figure a textbook prints (the free body with\n"
    "                   its reactions, the Q and M diagrams with their values) on an\n"
    "                   A5 landscape page: FILE.svg, FILE.pdf or FILE.png by the\n"
    "                   name's ending; may be given more than once. Its words follow\n"
    "                   --lang\n"
    "  --colour         the figure in the screen's colours on white (default black\n"
    "                   and greys)\n"
    "  --help, -h       this text\n"
    "\n"
    "Exit status: 0 done, 1 problem refused, settings missing or a figure not\n"
    "written, 2 bad option, 5 standard output not written.\n";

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
      write_error("vergo: " + error);
      return status_refused;
    }
    request.grid_intervals = settings.grid_intervals;
  }
  const analysis::ProblemRule rule =
      analysis::check_problem(request.problem, request.grid_intervals);
  if (rule != analysis::ProblemRule::none) {
    write_error("vergo analyze: problem refused: " + refusal_text(request.problem, rule));
    return status_refused;
  }
  AnalyzeResult result;
  analyse_problem(request.problem, request.grid_intervals, result);
  if (!forces_finite(result)) {
    write_error("vergo analyze: problem refused: its forces overflow the 32-bit real range");
    return status_refused;
  }
  const ReportOptions options = report_options(request);
  if (!request.figures.empty()) {
    const drawing::FigureStyle style{options.language, request.colour,
                                     drawing::FigurePart::answer, ""};
    if (!write_figures(result.exact, request.figures, style, error)) {
      write_error("vergo analyze: " + error);
      return status_refused;
    }
  }
  platform::write_console(platform::ConsoleStream::output, request.json
                                                               ? json_report(result, options)
                                                               : text_report(result, options));
  return status_done;
}

}  // namespace control
