// `vergo check`: the problem from the analyser's options, its asked
// quantities, then either the template or the marked answer file.
#include "control/check_command.h"

#include <cmath>

#include "analysis/answer_checker.h"
#include "analysis/checked_beam.h"
#include "analysis/exact_beam.h"
#include "analysis/problem_check.h"
#include "control/analyze_request.h"
#include "control/check_answer_sheet.h"
#include "control/check_report.h"
#include "control/check_request.h"
#include "control/general_beam.h"
#include "control/input_text.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/message_locale.h"

namespace control {
namespace {

// A wrong or missing answer is the command's failure; a file or a problem
// it cannot mark is a bad command line, so that a script tells them apart.
constexpr int status_all_right = platform::status_code(platform::ExitStatus::done);
constexpr int status_not_all_right = platform::status_code(platform::ExitStatus::failed);
constexpr int status_malformed = platform::status_code(platform::ExitStatus::bad_command_line);

// An answer file is a few hundred bytes, a problem file a few kilobytes;
// anything past this is neither.
constexpr std::size_t answer_file_limit = 1 << 20;
constexpr std::size_t problem_file_limit = 1 << 20;

constexpr const char* usage =
    "usage: vergo check [--type 1|2] [--length L] [--force P@X] [--load Q@A..B]\n"
    "                   [--moment M@X] [--answers FILE|-] [--lang ru|en] [--json]\n"
    "       vergo check --supports A,B | --clamp left|right [--length L] [--force P@X]...\n"
    "                   [--load Q@A..B | QA..QB@A..B]... [--moment M@X]... [--answers FILE|-]\n"
    "       vergo check --problem FILE|- [--answers FILE|-] [--lang ru|en] [--json]\n"
    "       vergo check --variant K --seed S [--type 1|2|mixed|overhang|general]\n"
    "                   [--answers FILE|-] [--lang ru|en] [--json]\n"
    "\n"
    "Checks a student's answers to one problem, given as for vergo analyze.\n"
    "Without --answers, prints the answer template: one \"name =\" line for each\n"
    "quantity asked (R_A, R_B or M_A, Q and M at every section, both sides of a\n"
    "jump, the vertex x0 and M(x0), Qmax and Mmax). With --answers, reads the\n"
    "filled-in file (- for the standard input) and prints each answer's verdict\n"
    "(right within 0.5 % or 0.01, whichever is larger; wrong; not answered), the\n"
    "likely mistake of a wrong one, and the score. The right values are not shown.\n"
    "\n"
    "  --answers FILE   name = value lines, a decimal point or comma; blank values\n"
    "                   and # comments allowed\n"
    "  --lang ru|en     the language of the verdicts and the template's comment;\n"
    "                   default as for vergo analyze\n"
    "  --json           {problem, answers: [{name, given, verdict, mistake,\n"
    "                   message}], score: {right, asked}}\n"
    "  --help, -h       this text\n"
    "\n"
    "Exit status: 0 every answer right (or the template printed), 1 an answer\n"
    "wrong or not answered, 2 a bad option, answer file or problem.\n";

// Hands back the exit status so that a caller can stop with "return refuse(error)". The message
// goes to the error stream, which leaves the standard output to the template or the marks.
int refuse(const std::string& message) {
  platform::write_console_line(platform::ConsoleStream::error, "vergo check: " + message);
  return status_malformed;
}

// Finite input can still overflow once forces and lengths are multiplied and summed, giving an
// infinity, or a NaN where two infinities cancel; isfinite rejects both. An empty list passes.
bool all_finite(const std::vector<analysis::AskedQuantity>& asked) {
  for (const analysis::AskedQuantity& q : asked)
    if (!std::isfinite(q.right)) return false;
  return true;
}

// --problem FILE read as a model; one of the program's own kind becomes its
// problem, as when given by options. False with the line to print.
bool read_problem(CheckRequest& request, std::string& error) {
  std::string bytes;
  // read_input_text leaves its own line in error, so it goes up unchanged, while the parser's
  // error below gets the file's name in front.
  if (!read_input_text(request.problem_file, problem_file_limit, "a problem file", bytes, error))
    return false;
  // The parser sees bytes and not a path, so its cause is completed here as "beam.json: cause", or
  // "-: cause" for the standard input.
  if (!read_problem_text(bytes, request.model, error)) {
    error = request.problem_file + ": " + error;
    return false;
  }
  // Exactly one of problem and general is set here. The option parser leaves general false when a
  // problem file is named, so the first branch need not reset it.
  if (const std::optional<analysis::BeamProblem> own = analysis::own_kind_problem(request.model))
    request.problem = *own;
  else
    request.general = true;
  return true;
}

// The exact analysis of the beam to check; false with the line to print.
bool analysed_beam(const CheckRequest& request, analysis::ExactBeam& beam, std::string& error) {
  // The general flag decides which member holds the beam: model when it is true, problem when it
  // is false. check_output must branch on the same flag, or the report would describe another beam
  // than the one analysed.
  if (request.general) {
    // An empty text means that general beams are accepted. It is asked before the analysis, so a
    // refusal leaves beam untouched.
    if (const std::string refused = general_beams_refused(); !refused.empty()) {
      error = "problem refused: " + refused;
      return false;
    }
    beam = analysis::analyse_beam_model(request.model);
    return true;
  }
  // The rules come before the analysis, so analyse_exact_beam is reached only with a problem for
  // which check_problem returned none.
  const analysis::ProblemRule rule = analysis::check_problem(request.problem, 1);
  if (rule != analysis::ProblemRule::none) {
    error = "problem refused: " + refusal_text(request.problem, rule);
    return false;
  }
  beam = analysis::analyse_exact_beam(request.problem);
  return true;
}

// The overloads of check_json and check_text are chosen by the type of the first argument, so the
// general flag has to be tested before the call and cannot be passed along.
std::string check_output(const CheckRequest& request,
                         const std::vector<analysis::AskedQuantity>& asked,
                         const analysis::CheckResult& result, analysis::Language language) {
  if (request.general)
    return request.json ? check_json(request.model, asked, result, language)
                        : check_text(request.model, asked, result, language);
  return request.json ? check_json(request.problem, asked, result, language)
                      : check_text(request.problem, asked, result, language);
}

}  // namespace

// Each step needs the one before it: the options name the problem, the problem gives the asked
// quantities, and their names are what the answer file is read against. The first failure ends the
// run with status 2, before anything is written to the standard output.
int run_check_command(const std::vector<std::string>& args) {
  CheckRequest request;
  std::string error;
  if (!parse_check_options(args, request, error)) return refuse(error);
  // Tested after the parse, so a command line that the parser rejects gets its error and not this
  // text. It comes before any file is read or any beam analysed.
  if (request.help) {
    platform::write_console(platform::ConsoleStream::output, usage);
    return status_all_right;
  }
  // An empty name means that the problem came as options or as a variant and is already in
  // request.
  if (!request.problem_file.empty() && !read_problem(request, error)) return refuse(error);
  analysis::ExactBeam exact;
  if (!analysed_beam(request, exact, error)) return refuse(error);
  const analysis::CheckedBeam beam = analysis::checked_beam(exact);
  // This one list serves the template, the sheet's reader, the checker and the report. They match
  // entries by index, so it must not be reordered or filtered between them.
  const std::vector<analysis::AskedQuantity> asked = analysis::asked_quantities(beam);
  // Placed before the template as well as the marking, so no template is printed for a quantity
  // whose right value is not a finite number.
  if (!all_finite(asked)) return refuse("problem refused: its forces overflow the real range");
  // value_or evaluates its argument in either case, so the locale is looked up even when --lang
  // was given; the option still wins.
  const analysis::Language language =
      request.language.value_or(language_of_locale(platform::message_locale()));
  // Without --answers the run ends here with status 0. The template's problem line is a whole
  // command, such as "vergo check --type 2 --length 6 ...", made by the same option writers as the
  // report's.
  if (!request.answers) {
    platform::write_console(
        platform::ConsoleStream::output,
        answer_template(asked,
                        "vergo check " + (request.general ? model_options(request.model)
                                                          : problem_options(request.problem)),
                        language));
    return status_all_right;
  }
  std::string bytes;
  std::vector<std::optional<double>> given;
  if (!read_input_text(*request.answers, answer_file_limit, "an answer file", bytes, error))
    return refuse(error);
  if (!read_answer_sheet(bytes, asked, given, error)) return refuse(*request.answers + ": " + error);
  const analysis::CheckResult result = analysis::check_answers(beam, asked, given);
  platform::write_console(platform::ConsoleStream::output,
                          check_output(request, asked, result, language));
  // Blank answers count against the student: four right and one blank of five give 4 against 5,
  // hence status 1.
  return result.right == result.asked ? status_all_right : status_not_all_right;
}

}  // namespace control
