// The rows of `vergo analyze`'s options. --variant and --seed are taken
// before the others (analyze_variant.h), since --type then names the set's
// types; they stand here for --help and the completion.
#include "control/analyze_options.h"

#include <cfloat>
#include <string>
#include <vector>

#include "analysis/beam_grid.h"
#include "control/command_numbers.h"
#include "control/picked_variant.h"
#include "widgets/round_trip_text.h"

namespace control {
namespace {

using Id = AnalyzeOption;

// Used for both the expected value and the help text of --grid, so the two agree and follow
// max_grid_intervals when it changes.
std::string grid_range() { return "1 ... " + std::to_string(analysis::max_grid_intervals); }

// Built by a function and not as a constant table, because several texts join in limits known from
// other headers: the longest length, the largest grid and the number of variants. The order of the
// rows is the order in which --help lists them.
std::vector<OptionRow<Id>> make_rows() {
  // The upper end of --length is the largest 32-bit real, about 3.4e38, because lengths are stored
  // in that type. Taking the text from FLT_MAX keeps the help in step with the storage.
  const std::string longest = widgets::shortest_round_trip_text(FLT_MAX);
  // Each row gives the id, the name, whether a value follows, the words for the value expected,
  // the form shown in the help and its description; --help adds the short form -h. A switch
  // without a value leaves the expected words empty. The row of --seed has no help texts, because
  // the row of --variant describes both. The defaults named in the descriptions (6, 20@5, 10@0..4,
  // 40@6) are plain text, so a change to a default must be repeated here.
  return {
      {Id::type, "--type", true, "1 (cantilever) or 2 (simply supported)", "--type 1|2",
       "1 cantilever (clamped at x = 0, free at x = L),\n"
       "2 simply supported (supports at x = 0 and x = L); default 1"},
      {Id::length, "--length", true, "a length in metres", "--length L",
       std::string("the span L, m, ") + shortest_length_text + " ... " + longest + "; default 6"},
      {Id::force, "--force", true, "P@X: a whole number of kN in -32768 ... 32767 at X metres",
       "--force P@X", "a force of P kN at x = X m; default 20@5"},
      {Id::load, "--load", true,
       "Q@A..B: a whole number of kN/m in -32768 ... 32767 from A to B metres", "--load Q@A..B",
       "a distributed load of Q kN/m from x = A to x = B m;\n"
       "default 10@0..4 (two dots, exactly, between A and B)"},
      {Id::moment, "--moment", true,
       "M@X: a whole number of kN*m in -32768 ... 32767 at X metres", "--moment M@X",
       "a couple M0 of M kN·m at x = X m; default 40@6\n"
       "A load of 0 is none and needs no place (--moment 0)."},
      {Id::supports, "--supports", true,
       "A,B: the pin at A and the roller at B metres (e.g. 1,5.5)", "--supports A,B",
       "any statically determinate beam: a pin at x = A and a\n"
       "roller at x = B m (overhangs beyond them); with it, --clamp\n"
       "or --problem the loads are reals, --force, --moment and\n"
       "--load repeatable (up to 50 of each), only those given\n"
       "exist, and --load QA..QB@A..B varies linearly. A beam the\n"
       "screens could show prints what --type prints."},
      {Id::clamp, "--clamp", true, "left or right", "--clamp left|right",
       "a clamp at x = 0 or x = L, the other end free; its moment\n"
       "is counter-clockwise positive wherever it stands"},
      {Id::problem, "--problem", true, "a file name, or - for standard input", "--problem FILE|-",
       "the problem as JSON, in the form of the JSON output's\n"
       "\"problem\" key; - reads standard input"},
      {Id::variant, "--variant", true, variant_number_form(), "--variant K --seed S",
       "variant K (1 ... " + std::to_string(analysis::max_variants) +
           ") of the set vergo variants makes from\n"
           "seed S, in place of the problem's options; --type then\n"
           "names the set's types: 1, 2, mixed (the default),\n"
           "overhang or general"},
      {Id::seed, "--seed", true, variant_seed_form(), "", ""},
      {Id::grid, "--grid", true, "a whole number of grid intervals in " + grid_range(), "--grid N",
       "grid intervals of the diagrams view, " + grid_range() +
           "; default\n"
           "from the settings file vergo_8.set"},
      {Id::labels, "--labels", false, "", "--labels",
       "add the values the diagrams view labels, by x, with the\n"
       "grid indices of the load points"},
      {Id::points, "--points", false, "", "--points",
       "add Q and M at every grid point (M as stored: positive\n"
       "when the upper fibres are stretched)"},
      {Id::steps, "--steps", false, "", "--steps",
       "add the worked solution: equilibrium equations, Q(x) and\n"
       "M(x) segment by segment, the extremes, the diagrams' checks"},
      {Id::lang, "--lang", true, "ru (Russian) or en (English)", "--lang ru|en",
       "the report's language; default Russian when\n"
       "LC_ALL, LC_MESSAGES or LANG (the first set) starts with \"ru\",\n"
       "else English"},
      {Id::json, "--json", false, "", "--json",
       "all of it as one JSON object (the steps as a list of lines)"},
      {Id::figure, "--figure", true, "a file name ending in .svg, .pdf or .png", "--figure FILE",
       "also draw the figure a textbook prints (the free body with\n"
       "its reactions, the Q and M diagrams with their values) on an\n"
       "A5 landscape page: FILE.svg, FILE.pdf or FILE.png by the\n"
       "name's ending; may be given more than once. Its words follow\n"
       "--lang"},
      {Id::colour, "--colour", false, "", "--colour",
       "the figure in the screen's colours on white (default black\n"
       "and greys)"},
      {Id::help, "--help", false, "", "--help, -h", "this text", "-h"},
  };
}

}  // namespace

// Hands out a view and not a copy. Callers may keep the span or pointers into the rows for as long
// as the program runs, since the table is const and never rebuilt.
std::span<const OptionRow<AnalyzeOption>> analyze_option_rows() {
  // The static makes the table on the first call and keeps it until exit; the language guarantees
  // that this happens once, even with several threads. A plain local vector would be destroyed on
  // return and leave the span pointing at freed rows.
  static const std::vector<OptionRow<Id>> rows = make_rows();
  return rows;
}

}  // namespace control
