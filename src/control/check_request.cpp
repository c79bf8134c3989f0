// --answers is taken out first; what is left is the analyser's command line,
// read by its own reader, so that a problem reads the same in both.
#include "control/check_request.h"

#include "control/analyze_request.h"
#include "control/analyze_variant.h"
#include "control/option_words.h"

namespace control {
namespace {

// The answers option out of args; the other words into rest.
bool take_answers_option(const std::vector<std::string>& args, CheckRequest& request,
                         std::vector<std::string>& rest, std::string& error) {
  for (std::size_t at = 0; at < args.size(); ++at) {
    OptionWord word = option_word(args, at);
    if (word.name != "--answers") {
      rest.push_back(args[at]);
      continue;
    }
    if (!take_value(args, at, word) || word.value.empty())
      return refuse_option(error, "option --answers needs a file name, or - for the standard input");
    if (request.answers) return refuse_option(error, "option --answers is given twice");
    request.answers = std::string(word.value);
  }
  return true;
}

// The analyser's outputs that a check does not print.
const char* unused_output(const AnalyzeRequest& r) {
  if (r.grid_intervals != 0) return "--grid";
  if (r.points) return "--points";
  if (r.labels) return "--labels";
  if (r.steps) return "--steps";
  return nullptr;
}

// A beam given the general way (--supports, --clamp): one of the program's
// own kind is taken as it, so that its names and outputs are today's; any
// other is checked as the general model. A problem file is read by the
// command, which then decides the same.
bool general_problem_of(const AnalyzeRequest& r, CheckRequest& request, std::string& error) {
  request.problem_file = r.problem_file;
  request.model = r.model;
  if (!r.problem_file.empty()) return true;
  const analysis::ModelFault fault = analysis::model_fault(r.model);
  if (!fault.message.empty()) return refuse_option(error, "problem refused: " + fault.message);
  if (const std::optional<analysis::BeamProblem> own = analysis::own_kind_problem(r.model)) {
    request.problem = *own;
    return true;
  }
  request.general = true;
  return true;
}

}  // namespace

bool parse_check_options(const std::vector<std::string>& args, CheckRequest& request,
                         std::string& error) {
  std::vector<std::string> rest, own;
  VariantPick variant;
  AnalyzeRequest analyze;
  if (!take_answers_option(args, request, rest, error) ||
      !take_variant_options(rest, variant, own, error) ||
      !parse_analyze_options(own, analyze, error))
    return false;
  if (const char* option = unused_output(analyze))
    return refuse_option(error, "option " + std::string(option) + " is not for vergo check");
  if (variant.number != 0 && !analysis::screen_kinds(variant.set.types)) {
    request.general = true;
    request.model = picked_model(variant);
  } else {
    request.problem = variant.number != 0 ? picked_problem(variant) : analyze.problem;
  }
  if (analyze.general && variant.number == 0 && !general_problem_of(analyze, request, error))
    return false;
  request.json = analyze.json;
  request.help = analyze.help;
  request.language = analyze.language;
  return true;
}

}  // namespace control
