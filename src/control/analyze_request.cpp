// Reads the options of `vergo analyze` into a problem: loads as 16-bit whole
// numbers, lengths and positions as 32-bit reals, each converted once as the
// program stores them; and names the rule a refused problem breaks.
#include "control/analyze_request.h"

#include <cfloat>
#include <span>
#include <string_view>
#include <utility>

#include "analysis/beam_grid.h"
#include "control/analyze_options.h"
#include "control/command_numbers.h"
#include "control/figure_files.h"
#include "control/model_option_values.h"
#include "control/option_words.h"
#include "widgets/round_trip_text.h"

namespace control {
namespace {

// Turns the words of the command line into an AnalyzeRequest and words the refusals.
// parse_analyze_options first scans all the words to learn whether the beam is general, then takes
// the options one by one. A general beam's parts go through apply_general_option into `model`, the
// rest through apply_option into `problem` and the flags. The small readers return a ValueRead,
// which the loop turns into one error line. Values are stored as they are read, so a request is
// only partly filled after a false. refusal_text comes later, once a problem has been checked
// against the beam's rules.
bool read_load(std::string_view text, int16_t& value) {
  return read_whole(text, INT16_MIN, INT16_MAX, value);
}

// A plain true or false carries no cause, so a whole number that read_whole refuses gets the
// malformed wording, not the too-large one.
ValueRead outcome(bool read) { return read ? ValueRead::read : ValueRead::malformed; }

// The first outcome that is not `read`, else read.
ValueRead both(ValueRead first, ValueRead second) {
  // Both readers have already run when this is called, so the order settles only which failure is
  // reported: "x@1e99" is malformed for its load, whatever its place gave. A half that did read
  // may already be stored.
  return first != ValueRead::read ? first : second;
}

// A load without "@": only 0, no load at all, needs no place (it keeps the
// default one); any other would silently stand at the default point.
ValueRead read_bare_load(std::string_view text, int16_t& load) {
  // Read into a local first, so a refused "20" leaves the stored load as it was.
  int16_t read = 0;
  if (!read_load(text, read)) return ValueRead::malformed;
  if (read != 0) return ValueRead::no_place;
  load = 0;
  return ValueRead::read;
}

// "P@X".
ValueRead read_point_load(std::string_view text, int16_t& load, float& x) {
  // The first "@" splits the text: "20@5" gives load 20 and place 5. A further "@" stays in the
  // place's text and is left to read_real.
  const auto at = text.find('@');
  if (at == std::string_view::npos) return read_bare_load(text, load);
  return both(outcome(read_load(text.substr(0, at), load)), read_real(text.substr(at + 1), x));
}

// "Q@A..B".
ValueRead read_stretch_load(std::string_view text, analysis::BeamProblem& p) {
  const auto at = text.find('@');
  if (at == std::string_view::npos) return read_bare_load(text, p.load_kn_per_m);
  // For "10@0..4" this is "0..4", with the dots at 1, so the ends are "0" and "4". A single
  // decimal point does not split: in "0.5..4" the dots are found at 3.
  const std::string_view stretch = text.substr(at + 1);
  // Exactly two dots: "0...4" is no stretch from 0 to .4.
  const auto dots = stretch.find("..");
  // An end written without its zero is refused too: "0...5" must be typed as "0..0.5".
  if (dots == std::string_view::npos || stretch.substr(dots + 2).starts_with('.'))
    return ValueRead::malformed;
  // Failures rank load, start, end. Whether the start lies after the end is not compared here;
  // that is a rule of the whole problem, load_starts_after_end.
  return both(outcome(read_load(text.substr(0, at), p.load_kn_per_m)),
              both(read_real(stretch.substr(0, dots), p.load_start_m),
                   read_real(stretch.substr(dots + 2), p.load_end_m)));
}

// The form with its place, as the line refusing a load without one shows it.
const char* placed_form(std::string_view option) {
  // Only the force, the stretch load and the moment can end in no_place, so the last return needs
  // no test for --moment.
  if (option == "--force") return "--force P@X (P kN at X m), e.g. --force 20@5";
  if (option == "--load") return "--load Q@A..B (Q kN/m from A to B m), e.g. --load 10@0..4";
  return "--moment M@X (M kN*m at X m), e.g. --moment 40@6";
}

ValueRead read_language_option(std::string_view value, std::optional<analysis::Language>& language) {
  // A local takes the reading, so a refused word leaves the optional unset and no language is
  // chosen by accident.
  analysis::Language read = analysis::Language::russian;
  if (!read_language(value, read)) return ValueRead::malformed;
  language = read;
  return ValueRead::read;
}

ValueRead read_type(std::string_view value, int16_t& type) {
  // The words are compared as text, not as numbers: "01" and "1.0" are refused.
  if (value != "1" && value != "2") return ValueRead::malformed;
  type = value == "1" ? analysis::cantilever : analysis::simply_supported;
  return ValueRead::read;
}

// The options that describe the general beam's problem.
bool is_problem_part(AnalyzeOption option) {
  return option == AnalyzeOption::length || option == AnalyzeOption::force ||
         option == AnalyzeOption::load || option == AnalyzeOption::moment ||
         option == AnalyzeOption::supports || option == AnalyzeOption::clamp;
}

// With --supports, --clamp or --problem: the loads are the model's, reals.
ValueRead apply_general_option(AnalyzeOption option, std::string_view name,
                               std::string_view value, AnalyzeRequest& r) {
  // Only the name is kept here; nothing is opened. model_options stays untouched, which lets
  // general_options_agree tell --problem alone from --problem with parts beside it.
  if (option == AnalyzeOption::problem) {
    r.problem_file = std::string(value);
    return outcome(!value.empty());
  }
  r.model_options = true;
  // One counter serves both options, so "--supports 0,6 --clamp left" gives 2 and is refused at
  // the end, just as a repeated --supports would be.
  if (option == AnalyzeOption::supports || option == AnalyzeOption::clamp) ++r.support_options;
  return outcome(apply_model_option(name, value, r.model));
}

// Whether any option names the general beam: then every load option reads
// the model's way, wherever it stands.
bool names_general_beam(const std::vector<std::string>& args) {
  // Matches the whole word or the word followed by "=": "--clamp" and "--clamp=left" count,
  // "--clampx" does not.
  for (const std::string& arg : args)
    for (std::string_view name : {"--supports", "--clamp", "--problem"})
      if (arg == name || arg.starts_with(std::string(name) + "=")) return true;
  return false;
}

// Reads one option into the request; a switch only sets its flag.
ValueRead apply_option(AnalyzeOption option, std::string_view value, AnalyzeRequest& r) {
  analysis::BeamProblem& p = r.problem;
  switch (option) {
    case AnalyzeOption::supports:
    case AnalyzeOption::clamp:
    case AnalyzeOption::problem: return ValueRead::malformed;  // only with r.general
    case AnalyzeOption::type: return read_type(value, p.beam_type);
    case AnalyzeOption::length: return read_length(value, p.length_m);
    case AnalyzeOption::force: return read_point_load(value, p.force_kn, p.force_x_m);
    case AnalyzeOption::load: return read_stretch_load(value, p);
    case AnalyzeOption::moment: return read_point_load(value, p.moment_knm, p.moment_x_m);
    // Taken before the others by take_variant_options; none is left here.
    case AnalyzeOption::variant:
    case AnalyzeOption::seed: return ValueRead::read;
    case AnalyzeOption::grid:
      // 0 is refused because in the request it stands for taking N from the settings file.
      return outcome(read_whole(value, 1, analysis::max_grid_intervals, r.grid_intervals));
    case AnalyzeOption::labels: r.labels = true; break;
    case AnalyzeOption::points: r.points = true; break;
    case AnalyzeOption::steps: r.steps = true; break;
    case AnalyzeOption::lang: return read_language_option(value, r.language);
    case AnalyzeOption::json: r.json = true; break;
    case AnalyzeOption::figure:
      // The name is checked for a known format before it joins the list, so each entry in
      // `figures` has one; the names keep the order given.
      if (!figure_format(value)) return ValueRead::malformed;
      r.figures.emplace_back(value);
      break;
    case AnalyzeOption::colour: r.colour = true; break;
    case AnalyzeOption::help: r.help = true; break;
  }
  return ValueRead::read;
}

std::string metres(float x) { return widgets::shortest_round_trip_text(x) + " m"; }

// "too large" or "too small", with the range the option takes.
std::string out_of_range(std::string_view option, const std::string& quoted, ValueRead read) {
  // `quoted` begins with an apostrophe, hence "'-" for a leading minus. The other two find a
  // negative place after "@" and a negative end after "..": '20@-1e39' is "too large in
  // magnitude".
  const bool negative = quoted.starts_with("'-") || quoted.find("@-") != std::string::npos ||
                        quoted.find("..-") != std::string::npos;
  const std::string size = read == ValueRead::too_small ? " is too small"
                           : negative                  ? " is too large in magnitude"
                                                       : " is too large";
  // The bound shown is the largest finite 32-bit real. A place has it on both sides because a
  // negative one is still readable here; whether it lies on the beam is judged later.
  const std::string longest = widgets::shortest_round_trip_text(FLT_MAX);
  if (option == "--length")
    return "option --length: " + quoted + size + ": a length in metres, " + shortest_length_text +
           " ... " + longest;
  return "option " + std::string(option) + ": " + quoted + size + ": a place in metres, -" +
         longest + " ... " + longest;
}

// The general beam's options given once each, and --problem alone.
bool general_options_agree(const AnalyzeRequest& request, std::string& error) {
  // Runs after the last option, since the conflicting ones may come in either order. A request
  // that is not general passes, its counter being 0 and its file name empty.
  if (request.support_options > 1)
    return refuse_option(error, "give the supports once: --supports A,B or --clamp left|right");
  if (!request.problem_file.empty() && request.model_options)
    return refuse_option(error, "option --problem gives the whole problem; give no --length, "
                                "--supports, --clamp or load beside it");
  return true;
}

}  // namespace

// Expects a freshly made request: flags, the supports counter and the figure list are only added
// to, never reset.
bool parse_analyze_options(const std::vector<std::string>& args, AnalyzeRequest& request,
                           std::string& error) {
  const std::span<const OptionRow<AnalyzeOption>> rows = analyze_option_rows();
  FoundOption<AnalyzeOption> found;
  // Must be settled before the loop: in "--force 20@5 --clamp left" the force comes first, yet has
  // to go into the model.
  request.general = names_general_beam(args);
  // No condition here: next_option moves `at` along the words and the loop ends through one of the
  // returns.
  for (std::size_t at = 0;;) {
    switch (next_option(rows, args, at, found, error)) {
      case OptionStep::end: return general_options_agree(request, error);
      case OptionStep::refused: return false;
      case OptionStep::found: break;
    }
    const AnalyzeOption id = found.row->id;
    // Tested before any value is applied, so --type cannot set the type of a problem that a
    // general beam does not use.
    if (request.general && id == AnalyzeOption::type)
      return refuse_option(error, "option --type names the program's two beams; with --supports, "
                                  "--clamp or --problem the supports are given by those");
    // What is not part of the problem, such as --grid or --json, falls through to apply_option for
    // a general beam as well.
    if (request.general && (is_problem_part(id) || id == AnalyzeOption::problem)) {
      if (apply_general_option(id, found.row->name, found.value, request) == ValueRead::read)
        continue;
      return refuse_option(error, "option " + std::string(found.row->name) + ": '" +
                                      std::string(found.value) + "' is not " +
                                      (id == AnalyzeOption::problem
                                           ? "a file name, or - for standard input"
                                           : model_option_form(found.row->name)));
    }
    const std::string option(found.row->name);
    const std::string quoted = "'" + std::string(found.value) + "'";
    const ValueRead read = apply_option(found.row->id, found.value, request);
    switch (read) {
      case ValueRead::read:
        break;
      case ValueRead::malformed:
        return refuse_option(error, malformed_value(found));
      case ValueRead::no_place:
        return refuse_option(error, "option " + option + ": " + quoted +
                               " has no place; write " + placed_form(option));
      case ValueRead::too_large:
      case ValueRead::too_small:
        return refuse_option(error, out_of_range(option, quoted, read));
    }
  }
}

// "ru_RU.UTF-8" gives Russian; "C", an empty locale and an upper-case "RU" give English.
analysis::Language language_of_locale(const std::string& locale) {
  return locale.starts_with("ru") ? analysis::Language::russian : analysis::Language::english;
}

// Words the rule without testing it, so `rule` must be the one found for this same problem;
// otherwise the sentence and its numbers would disagree.
std::string refusal_text(const analysis::BeamProblem& p, analysis::ProblemRule rule) {
  using analysis::ProblemRule;
  const float l = p.length_m;
  switch (rule) {
    case ProblemRule::none:
      return "";
    case ProblemRule::no_grid:
      return "the grid needs at least 1 interval";
    case ProblemRule::length_not_positive:
      return "the length " + metres(l) + " is not above 0";
    case ProblemRule::force_off_beam:
      return "the force's point " + metres(p.force_x_m) + " lies outside the beam (0 ... " +
             metres(l) + ")";
    case ProblemRule::moment_off_beam:
      return "the moment's point " + metres(p.moment_x_m) + " lies outside the beam (0 ... " +
             metres(l) + ")";
    case ProblemRule::load_starts_left:
      return "the distributed load starts at " + metres(p.load_start_m) + ", left of the beam";
    case ProblemRule::load_ends_past:
      return "the distributed load ends at " + metres(p.load_end_m) +
             ", past the beam's end at " + metres(l);
    case ProblemRule::load_starts_after_end:
      return "the distributed load starts at " + metres(p.load_start_m) +
             ", after its end at " + metres(p.load_end_m);
  }
  // Reached only by a value outside the enumerators, as each case above returns.
  return "";
}

}  // namespace control
