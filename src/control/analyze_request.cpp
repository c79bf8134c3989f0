// Reads the options of `vergo analyze` into a problem: loads as 16-bit whole
// numbers, lengths and positions as 32-bit reals, each converted once as the
// program stores them; and names the rule a refused problem breaks.
#include "control/analyze_request.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "analysis/beam_grid.h"
#include "control/figure_files.h"
#include "control/option_words.h"
#include "platform/plus_sign.h"
#include "widgets/round_trip_text.h"

namespace control {
namespace {

constexpr int16_t grid_limit = analysis::max_grid_intervals;

bool has_negative_exponent(std::string_view text) {
  const auto e = text.find_first_of("eE");
  return e != text.npos && text.find('-', e) != text.npos;
}

// How an option's value read.
enum class ValueRead { read, malformed, no_place, too_large, too_small };

// Nearest float, as a value text is stored; a number too small for a float
// becomes what the double makes of it (0 or a subnormal), one too large for
// it is too_large, anything else that is no finite number is malformed. A
// decimal comma reads as a point, as in the parameter screen's value texts.
ValueRead read_real(std::string_view written, float& value) {
  std::string pointed(written);
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  const std::string_view text = platform::without_plus_sign(pointed);
  const char* const first = text.data();
  const char* const last = first + text.size();
  float read = 0.0f;
  const auto [end, ec] = std::from_chars(first, last, read);
  if (ec == std::errc::result_out_of_range) {
    double wide = 0.0;
    const auto [wide_end, wide_ec] = std::from_chars(first, last, wide);
    if (wide_end != last) return ValueRead::malformed;
    const bool tiny =
        wide_ec == std::errc() ? std::fabs(wide) < 1.0 : has_negative_exponent(text);
    if (!tiny) return ValueRead::too_large;
    const float zero = !text.empty() && text.front() == '-' ? -0.0f : 0.0f;
    read = wide_ec == std::errc() ? static_cast<float>(wide) : zero;
  } else if (ec != std::errc() || end != last || !std::isfinite(read)) {
    return ValueRead::malformed;
  }
  value = read;
  return ValueRead::read;
}

// The shortest beam the command line takes: on a shorter one the grid step
// and the places' differences lose the digits the reports print. Zero and
// below stay the problem check's to refuse, as on the parameter screen.
constexpr double shortest_length_m = 1e-4;
constexpr const char* shortest_length_text = "0.0001";

// A length: a real that is not positive, or at least shortest_length_m.
ValueRead read_length(std::string_view text, float& value) {
  float read = 0.0f;
  const ValueRead outcome = read_real(text, read);
  if (outcome != ValueRead::read) return outcome;
  // The text's own value decides, so that 1e-50 and 1e-400 (0 as a float,
  // the second even as a double) are too small too.
  std::string pointed(platform::without_plus_sign(text));
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  double wide = 0.0;
  const auto [end, ec] = std::from_chars(pointed.data(), pointed.data() + pointed.size(), wide);
  const bool below_doubles = ec == std::errc::result_out_of_range && !pointed.starts_with('-');
  if (below_doubles || (wide > 0.0 && wide < shortest_length_m)) return ValueRead::too_small;
  value = read;
  return ValueRead::read;
}

bool read_whole(std::string_view text, int low, int high, int16_t& value) {
  text = platform::without_plus_sign(text);
  int read = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
  if (ec != std::errc() || end != text.data() + text.size() || read < low || read > high)
    return false;
  value = static_cast<int16_t>(read);
  return true;
}

bool read_load(std::string_view text, int16_t& value) {
  return read_whole(text, INT16_MIN, INT16_MAX, value);
}

ValueRead outcome(bool read) { return read ? ValueRead::read : ValueRead::malformed; }

// The first outcome that is not `read`, else read.
ValueRead both(ValueRead first, ValueRead second) {
  return first != ValueRead::read ? first : second;
}

// A load without "@": only 0, no load at all, needs no place (it keeps the
// default one); any other would silently stand at the default point.
ValueRead read_bare_load(std::string_view text, int16_t& load) {
  int16_t read = 0;
  if (!read_load(text, read)) return ValueRead::malformed;
  if (read != 0) return ValueRead::no_place;
  load = 0;
  return ValueRead::read;
}

// "P@X".
ValueRead read_point_load(std::string_view text, int16_t& load, float& x) {
  const auto at = text.find('@');
  if (at == std::string_view::npos) return read_bare_load(text, load);
  return both(outcome(read_load(text.substr(0, at), load)), read_real(text.substr(at + 1), x));
}

// "Q@A..B".
ValueRead read_stretch_load(std::string_view text, analysis::BeamProblem& p) {
  const auto at = text.find('@');
  if (at == std::string_view::npos) return read_bare_load(text, p.load_kn_per_m);
  const std::string_view stretch = text.substr(at + 1);
  // Exactly two dots: "0...4" is no stretch from 0 to .4.
  const auto dots = stretch.find("..");
  if (dots == std::string_view::npos || stretch.substr(dots + 2).starts_with('.'))
    return ValueRead::malformed;
  return both(outcome(read_load(text.substr(0, at), p.load_kn_per_m)),
              both(read_real(stretch.substr(0, dots), p.load_start_m),
                   read_real(stretch.substr(dots + 2), p.load_end_m)));
}

// What an option's value must look like, for the error line.
const char* expected_form(std::string_view option) {
  if (option == "--type") return "1 (cantilever) or 2 (simply supported)";
  if (option == "--length") return "a length in metres";
  if (option == "--force") return "P@X: a whole number of kN in -32768 ... 32767 at X metres";
  if (option == "--load") return "Q@A..B: a whole number of kN/m in -32768 ... 32767 from A to B metres";
  if (option == "--moment") return "M@X: a whole number of kN*m in -32768 ... 32767 at X metres";
  if (option == "--lang") return "ru (Russian) or en (English)";
  if (option == "--figure") return "a file name ending in .svg, .pdf or .png";
  return "a whole number of grid intervals in 1 ... 640";
}

// The form with its place, as the line refusing a load without one shows it.
const char* placed_form(std::string_view option) {
  if (option == "--force") return "--force P@X (P kN at X m), e.g. --force 20@5";
  if (option == "--load") return "--load Q@A..B (Q kN/m from A to B m), e.g. --load 10@0..4";
  return "--moment M@X (M kN*m at X m), e.g. --moment 40@6";
}

ValueRead apply_option(std::string_view option, std::string_view value, AnalyzeRequest& r) {
  analysis::BeamProblem& p = r.problem;
  if (option == "--type") {
    if (value != "1" && value != "2") return ValueRead::malformed;
    p.beam_type = value == "1" ? analysis::cantilever : analysis::simply_supported;
    return ValueRead::read;
  }
  if (option == "--lang") {
    if (value != "ru" && value != "en") return ValueRead::malformed;
    r.language = value == "ru" ? analysis::Language::russian : analysis::Language::english;
    return ValueRead::read;
  }
  if (option == "--figure") {
    if (!figure_format(value)) return ValueRead::malformed;
    r.figures.emplace_back(value);
    return ValueRead::read;
  }
  if (option == "--length") return read_length(value, p.length_m);
  if (option == "--force") return read_point_load(value, p.force_kn, p.force_x_m);
  if (option == "--load") return read_stretch_load(value, p);
  if (option == "--moment") return read_point_load(value, p.moment_knm, p.moment_x_m);
  return outcome(read_whole(value, 1, grid_limit, r.grid_intervals));
}

bool takes_value(std::string_view option) {
  return option == "--type" || option == "--length" || option == "--force" ||
         option == "--load" || option == "--moment" || option == "--grid" || option == "--lang" ||
         option == "--figure";
}

bool is_switch(std::string_view option) {
  return option == "--json" || option == "--points" || option == "--labels" ||
         option == "--steps" || option == "--colour" || option == "--help" || option == "-h";
}

void set_switch(std::string_view option, AnalyzeRequest& r) {
  r.json |= option == "--json";
  r.points |= option == "--points";
  r.labels |= option == "--labels";
  r.steps |= option == "--steps";
  r.colour |= option == "--colour";
  r.help |= option == "--help" || option == "-h";
}

std::string metres(float x) { return widgets::shortest_round_trip_text(x) + " m"; }

// "too large" or "too small", with the range the option takes.
std::string out_of_range(std::string_view option, const std::string& quoted, ValueRead read) {
  const bool negative = quoted.starts_with("'-") || quoted.find("@-") != std::string::npos ||
                        quoted.find("..-") != std::string::npos;
  const std::string size = read == ValueRead::too_small ? " is too small"
                           : negative                  ? " is too large in magnitude"
                                                       : " is too large";
  const std::string longest = widgets::shortest_round_trip_text(FLT_MAX);
  if (option == "--length")
    return "option --length: " + quoted + size + ": a length in metres, " + shortest_length_text +
           " ... " + longest;
  return "option " + std::string(option) + ": " + quoted + size + ": a place in metres, -" +
         longest + " ... " + longest;
}

}  // namespace

bool parse_analyze_options(const std::vector<std::string>& args, AnalyzeRequest& request,
                           std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    OptionWord word = option_word(args, i);
    const std::string_view option = word.name;
    if (is_switch(option)) {
      if (word.has_value) return refuse_option(error, "option " + std::string(option) + " takes no value");
      set_switch(option, request);
      continue;
    }
    if (!takes_value(option)) return refuse_option(error, "unknown option '" + args[i] + "'");
    if (!take_value(args, i, word))
      return refuse_option(error, "option " + std::string(option) + " needs a value: " +
                             expected_form(option));
    const std::string_view value = word.value;
    const std::string quoted = "'" + std::string(value) + "'";
    const ValueRead read = apply_option(option, value, request);
    switch (read) {
      case ValueRead::read:
        break;
      case ValueRead::malformed:
        return refuse_option(error, "option " + std::string(option) + ": " + quoted + " is not " +
                               expected_form(option));
      case ValueRead::no_place:
        return refuse_option(error, "option " + std::string(option) + ": " + quoted +
                               " has no place; write " + placed_form(option));
      case ValueRead::too_large:
      case ValueRead::too_small:
        return refuse_option(error, out_of_range(option, quoted, read));
    }
  }
  return true;
}

analysis::Language language_of_locale(const std::string& locale) {
  return locale.starts_with("ru") ? analysis::Language::russian : analysis::Language::english;
}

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
  return "";
}

}  // namespace control
