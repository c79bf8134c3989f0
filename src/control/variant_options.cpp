// The variant options' values, each read by one rule whoever asks, and the
// problem they pick.
#include "control/variant_options.h"

#include <charconv>

#include "platform/plus_sign.h"

namespace control {
namespace {

// Reads --variant, --seed and --type from the command line into a VariantPick and turns the pick
// into a beam problem. read_variant_option handles one option per call and hands its value to the
// matching reader; whole numbers all go through read_whole. Once the arguments are through,
// variant_pick_complete checks that the options go together, and only then does picked_problem
// have a number it can use.
template <typename Whole>
bool read_whole(std::string_view text, Whole& value) {
  text = platform::without_plus_sign(text);
  const char* const last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value);
  // The end must be the text's own end, or "12x" would pass as 12; a number too large for the type
  // comes back in ec.
  return !text.empty() && ec == std::errc() && end == last;
}

const char* expected_form(std::string_view option) {
  if (option == "--variant") return "a variant number in 1 ... 500";
  if (option == "--seed") return "a whole number in 0 ... 18446744073709551615";
  return "1 (cantilevers), 2 (simply supported beams) or mixed";
}

VariantOption malformed(std::string& error, std::string message) {
  error = std::move(message);
  return VariantOption::malformed;
}

}  // namespace

bool read_variant_number(std::string_view text, int& number) {
  // Read into a local first: read_whole may store 12 from "12x" before it refuses the text, and
  // number must change only on success.
  int read = 0;
  if (!read_whole(text, read) || read < 1 || read > analysis::max_variants) return false;
  number = read;
  return true;
}

bool read_variant_seed(std::string_view text, uint64_t& seed) {
  // from_chars reads "-1" into an unsigned number as a failure, as wanted.
  return read_whole(text, seed);
}

bool read_variant_types(std::string_view text, analysis::VariantTypes& types) {
  if (text == "1") types = analysis::VariantTypes::cantilevers;
  else if (text == "2") types = analysis::VariantTypes::simply_supported_beams;
  else if (text == "mixed") types = analysis::VariantTypes::mixed;
  else return false;
  return true;
}

VariantOption read_variant_option(const std::vector<std::string>& args, std::size_t& at,
                                  VariantPick& pick, std::string& error) {
  std::string_view option = args[at];
  std::string_view value;
  const auto eq = option.find('=');
  if (eq != option.npos) {
    value = option.substr(eq + 1);
    option = option.substr(0, eq);
  }
  // Returned before at or pick is touched, so the caller can try the same word as another option.
  if (option != "--variant" && option != "--seed" && option != "--type") return VariantOption::other;
  if (eq == std::string_view::npos) {
    if (at + 1 >= args.size())
      return malformed(error, "option " + std::string(option) + " needs a value: " +
                                  expected_form(option));
    // Only the two-word form "--seed 5" moves at, leaving it on the value; "--seed=5" stays on its
    // single word.
    value = args[++at];
  }
  const bool read = option == "--variant" ? read_variant_number(value, pick.number)
                    : option == "--seed"  ? read_variant_seed(value, pick.set.seed)
                                          : read_variant_types(value, pick.set.types);
  if (!read)
    return malformed(error, "option " + std::string(option) + ": '" + std::string(value) +
                                "' is not " + expected_form(option));
  pick.has_seed |= option == "--seed";
  pick.has_types |= option == "--type";
  return VariantOption::read;
}

bool variant_pick_complete(const VariantPick& pick, std::string& error) {
  // Number 0 means that --variant was not given, which works because read_variant_number refuses
  // 0.
  if (pick.number != 0 && !pick.has_seed) {
    error = "option --variant needs --seed: the seed of the variants' set";
    return false;
  }
  if (pick.number == 0 && (pick.has_seed || pick.has_types)) {
    error = std::string("option ") + (pick.has_seed ? "--seed" : "--type") +
            " goes with --variant";
    return false;
  }
  return true;
}

analysis::BeamProblem picked_problem(const VariantPick& pick) {
  // Generates variants 1 to number and keeps the last: for 7, seven are made and the seventh
  // returned. Number must be at least 1, as back() needs a non-empty list.
  return analysis::problem_variants(pick.set, pick.number).back();
}

}  // namespace control
