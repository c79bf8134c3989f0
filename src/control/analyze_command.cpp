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
#include "control/general_beam.h"
#include "control/settings_file.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/file_reader.h"
#include "platform/message_locale.h"

namespace control {
namespace {

using platform::ExitStatus;
using platform::status_code;

// Head and tail stand apart because the option rows, built at run time, are joined in between them
// by usage(). The blank line that ends the head separates the prose from that list.
constexpr const char* usage_head =
    "usage: vergo analyze [--type 1|2] [--length L] [--force P@X] [--load Q@A..B]\n"
    "                     [--moment M@X] [--grid N] [--labels] [--points] [--steps]\n"
    "                     [--lang ru|en] [--json] [--figure FILE]... [--colour]\n"
    "       vergo analyze --variant K --seed S [--type 1|2|mixed|overhang|general]\n"
    "                     [--grid N] [--labels] [--points] [--steps] [--lang ru|en]\n"
    "                     [--json] [--figure FILE]... [--colour]\n"
    "       vergo analyze --supports A,B | --clamp left|right [--length L]\n"
    "                     [--force P@X]... [--moment M@X]... [--load Q@A..B]...\n"
    "                     [--load QA..QB@A..B]... [--steps] [--lang ru|en] [--json]\n"
    "                     [--figure FILE]... [--colour]\n"
    "       vergo analyze --problem FILE|- [--steps] [--lang ru|en] [--json]\n"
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
    "written, 2 bad option or problem file, 5 standard output not written.\n";

// The middle comes from the same rows the option parser reads, so an option added to the table
// appears in --help without an edit here; the synopsis in usage_head is plain text and has to be
// changed by hand.
std::string usage() { return usage_head + option_list(analyze_option_rows()) + usage_tail; }

// Errors go to the error stream, so standard output holds nothing but the report or the JSON and
// can be piped into another program.
void write_error(const std::string& line) {
  platform::write_console_line(platform::ConsoleStream::error, line);
}

// Copies the switches that shape the report. Both paths, the general beam and the program's own
// problem, build their options here, so the language is chosen in the same way for text, JSON and
// figures.
ReportOptions report_options(const AnalyzeRequest& request) {
  ReportOptions options;
  options.points = request.points;
  options.labels = request.labels;
  options.steps = request.steps;
  // --lang wins; the locale decides only when the option was not given.
  options.language =
      request.language.value_or(language_of_locale(platform::message_locale()));
  return options;
}

// A problem file is a few kilobytes; a megabyte is no problem file.
constexpr std::size_t problem_file_limit = 1 << 20;

// The problem of --problem FILE (or - for standard input); false with the
// line to print.
bool read_problem_file(const std::string& name, analysis::BeamModel& model, std::string& error) {
  // The error must come in empty: the test after the three status checks takes any text in it as a
  // failed read. The limit keeps a mistaken name, or an endless standard input, from being read
  // into memory whole.
  platform::FileBytes file;
  const platform::FileRead read = name == "-"
                                      ? platform::read_standard_input(problem_file_limit, file)
                                      : platform::read_regular_file(name, problem_file_limit, file);
  const std::string shown = name == "-" ? "standard input" : name;
  if (read == platform::FileRead::absent) error = shown + ": no such file";
  if (read == platform::FileRead::unreadable) error = shown + ": " + file.cause;
  // A file over the limit still counts as read, so it needs its own test; without it a cut-off
  // text would go on to the parser.
  if (read == platform::FileRead::read && file.longer)
    error = shown + ": longer than a problem file can be (1 MiB)";
  if (!error.empty()) return false;
  if (read_problem_text(file.bytes, model, error)) return true;
  // The parser knows only the text, so the name of its source is put in front of its message here.
  error = shown + ": " + error;
  return false;
}

// The figures asked for with --figure, each the whole answer; false (said
// in one line) when one cannot be written.
bool write_answer_figures(const AnalyzeResult& result, const AnalyzeRequest& request,
                          const ReportOptions& options) {
  // With no --figure this is a success, so callers need no test of their own. They call it before
  // printing the report, so a figure that cannot be written leaves standard output empty.
  if (request.figures.empty()) return true;
  const drawing::FigureStyle style{options.language, request.colour, drawing::FigurePart::answer,
                                   ""};
  std::string error;
  if (write_figures(result.exact, request.figures, style, error)) return true;
  write_error("vergo analyze: " + error);
  return false;
}

// Why a general beam's options cannot be served, or empty.
std::string general_options_refused(const AnalyzeRequest& request) {
  // With both switches given, only --points is named.
  if (request.points || request.labels)
    return std::string("option ") + (request.points ? "--points" : "--labels") +
           " shows the diagrams view's grid, which only a problem of the program's own kind has "
           "(supports at 0 and L or a clamp at the left, one whole-number load of each kind)";
  return "";
}

// The picked variant as the problem: a general beam unless the set is of
// the program's own kinds.
void take_picked_variant(const VariantPick& variant, AnalyzeRequest& request) {
  // Fills either the model or the problem, and request.general tells which one holds the beam. It
  // must therefore run before the command branches on that flag.
  request.general = !analysis::screen_kinds(variant.set.types);
  if (request.general) request.model = picked_model(variant);
  else request.problem = picked_problem(variant);
}

// A general beam: its exact analysis, or, when it is of the program's own
// kind, the problem the screens would show (then the grid keys too).
// -1 when the request goes on as the program's own problem.
int run_general_beam(AnalyzeRequest& request) {
  std::string error;
  // Without --problem the model is already in the request, from the options or a picked variant,
  // and the file reader is skipped.
  if (!request.problem_file.empty() &&
      !read_problem_file(request.problem_file, request.model, error)) {
    write_error("vergo analyze: " + error);
    return status_code(ExitStatus::bad_command_line);
  }
  // Checked before anything else uses the model. An empty message means no fault.
  const analysis::ModelFault fault = analysis::model_fault(request.model);
  if (!fault.message.empty()) {
    write_error("vergo analyze: problem refused: " + fault.message);
    return status_code(ExitStatus::failed);
  }
  // This comes before the two refusals below, so a beam the screens could show keeps --points and
  // --labels and is not subject to general_beams_refused.
  if (const std::optional<analysis::BeamProblem> own = analysis::own_kind_problem(request.model)) {
    request.problem = *own;
    return -1;
  }
  if (const std::string refused = general_beams_refused(); !refused.empty()) {
    write_error("vergo analyze: problem refused: " + refused);
    return status_code(ExitStatus::failed);
  }
  if (const std::string refused = general_options_refused(request); !refused.empty()) {
    write_error("vergo analyze: " + refused);
    return status_code(ExitStatus::bad_command_line);
  }
  // No grid is used on this path, so neither --grid nor the settings file is consulted.
  AnalyzeResult result;
  analyse_model(request.model, result);
  const ReportOptions options = report_options(request);
  if (!write_answer_figures(result, request, options)) return status_code(ExitStatus::failed);
  platform::write_console(platform::ConsoleStream::output, request.json
                                                               ? json_report(result, options)
                                                               : text_report(result, options));
  return status_code(ExitStatus::done);
}

}  // namespace

// The order matters: options, help, variant, general beam, grid, check, analysis, figures, report.
// Each stage that fails prints one line and returns, so the report is written only when everything
// before it has succeeded.
int run_analyze_command(const std::vector<std::string>& args) {
  AnalyzeRequest request;
  std::string error;
  VariantPick variant;
  std::vector<std::string> own_args;
  // The variant options go first and leave the remaining words in own_args for the ordinary
  // parser, which runs only if the first step succeeded. Either one may fill the shared error.
  if (!take_variant_options(args, variant, own_args, error) ||
      !parse_analyze_options(own_args, request, error)) {
    write_error("vergo analyze: " + error);
    return status_code(ExitStatus::bad_command_line);
  }
  // Help is answered before a problem file or the settings are opened, so it works without them.
  if (request.help) {
    platform::write_console(platform::ConsoleStream::output, usage());
    return status_code(ExitStatus::done);
  }
  // Variants count from 1, so 0 means that none was asked for.
  if (variant.number != 0) take_picked_variant(variant, request);
  if (request.general) {
    const int status = run_general_beam(request);
    // A status of 0 or more is final; -1 falls through to the grid path with request.problem now
    // filled.
    if (status >= 0) return status;
  }
  // 0 stands for no --grid, since the option's range starts at 1. With --grid given, the settings
  // file need not exist.
  if (request.grid_intervals == 0) {
    DisplaySettings settings;
    if (find_and_read_settings(settings_file_name, settings_fallback_path(), settings, error) !=
        SettingsLookup::read) {
      write_error("vergo: " + error);
      return status_code(ExitStatus::failed);
    }
    request.grid_intervals = settings.grid_intervals;
  }
  // The grid count is checked together with the problem, whether it came from the option or from
  // the settings.
  const analysis::ProblemRule rule =
      analysis::check_problem(request.problem, request.grid_intervals);
  if (rule != analysis::ProblemRule::none) {
    write_error("vergo analyze: problem refused: " + refusal_text(request.problem, rule));
    return status_code(ExitStatus::failed);
  }
  AnalyzeResult result;
  analyse_problem(request.problem, request.grid_intervals, result);
  // Overflow shows only in the computed values. For example, 10 kN/m over 1e38 m totals 1e39 kN,
  // past the largest 32-bit real of about 3.4e38.
  if (!forces_finite(result)) {
    write_error("vergo analyze: problem refused: its forces overflow the 32-bit real range");
    return status_code(ExitStatus::failed);
  }
  const ReportOptions options = report_options(request);
  if (!write_answer_figures(result, request, options)) return status_code(ExitStatus::failed);
  platform::write_console(platform::ConsoleStream::output, request.json
                                                               ? json_report(result, options)
                                                               : text_report(result, options));
  return status_code(ExitStatus::done);
}

}  // namespace control
