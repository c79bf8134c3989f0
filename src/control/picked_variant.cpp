// The variant options' values, each read by one rule whoever asks, and the
// problem they pick.
#include "control/picked_variant.h"

#include <string>

#include "analysis/model_variants.h"
#include "control/command_numbers.h"
#include "control/option_words.h"

namespace control {
namespace {

VariantOption malformed(std::string& error, std::string message) {
  error = std::move(message);
  return VariantOption::malformed;
}

// The types read_variant_types tries in turn: one left out here could not be read, though
// variant_types_word had a word for it.
constexpr analysis::VariantTypes all_types[] = {
    analysis::VariantTypes::cantilevers, analysis::VariantTypes::simply_supported_beams,
    analysis::VariantTypes::mixed, analysis::VariantTypes::overhangs,
    analysis::VariantTypes::general};

}  // namespace

std::string variant_number_form() {
  return "a variant number in 1 ... " + std::to_string(analysis::max_variants);
}

std::string variant_seed_form() { return "a whole number in 0 ... 18446744073709551615"; }

std::string variant_types_form() {
  return "1 (cantilevers), 2 (simply supported beams), mixed, overhang or general";
}

bool read_variant_number(std::string_view text, int& number) {
  return read_whole(text, 1, analysis::max_variants, number);
}

bool read_variant_seed(std::string_view text, uint64_t& seed) { return read_whole(text, seed); }

// Matches against variant_types_word itself, so reading and naming share one spelling. The match
// is exact, and types keeps its value when none fits.
bool read_variant_types(std::string_view text, analysis::VariantTypes& types) {
  for (const analysis::VariantTypes t : all_types) {
    if (text == variant_types_word(t)) {
      types = t;
      return true;
    }
  }
  return false;
}

std::string variant_types_word(analysis::VariantTypes types) {
  switch (types) {
    case analysis::VariantTypes::cantilevers: return "1";
    case analysis::VariantTypes::simply_supported_beams: return "2";
    case analysis::VariantTypes::mixed: return "mixed";
    case analysis::VariantTypes::overhangs: return "overhang";
    case analysis::VariantTypes::general: return "general";
  }
  return "mixed";
}

VariantOption read_variant_option(const std::vector<std::string>& args, std::size_t& at,
                                  VariantPick& pick, std::string& error) {
  OptionWord word = option_word(args, at);
  const std::string option(word.name);
  // Left before at or pick changes, so the caller can still read the word as an option of its own.
  if (option != "--variant" && option != "--seed" && option != "--type") return VariantOption::other;
  const std::string form = option == "--variant" ? variant_number_form()
                           : option == "--seed"  ? variant_seed_form()
                                                 : variant_types_form();
  // After a separate value, at stands on that value: {"--seed", "7"} read from 0 ends at 1, and
  // the step to the next option is the caller's.
  if (!take_value(args, at, word))
    return malformed(error, "option " + option + " needs a value: " + form);
  // A repeated option writes the same field again, so the last one read counts.
  const bool read = option == "--variant" ? read_variant_number(word.value, pick.number)
                    : option == "--seed"  ? read_variant_seed(word.value, pick.set.seed)
                                          : read_variant_types(word.value, pick.set.types);
  if (!read)
    return malformed(error, "option " + option + ": '" + std::string(word.value) + "' is not " + form);
  // Kept apart from the values, because seed 0 and mixed types may also be given outright; |=
  // keeps what earlier calls have set.
  pick.has_seed |= option == "--seed";
  pick.has_types |= option == "--type";
  return VariantOption::read;
}

bool variant_pick_complete(const VariantPick& pick, std::string& error) {
  if (pick.number != 0 && !pick.has_seed) {
    error = "option --variant needs --seed: the seed of the variants' set";
    return false;
  }
  // Number 0 stands for no --variant, as accepted values start at 1. With both --seed and --type
  // given, the line names --seed.
  if (pick.number == 0 && (pick.has_seed || pick.has_types)) {
    error = std::string("option ") + (pick.has_seed ? "--seed" : "--type") +
            " goes with --variant";
    return false;
  }
  return true;
}

// Asks for the set's variants up to the picked one and takes the last: number 3 asks for three.
// The number must be at least 1, as back() needs an entry.
analysis::BeamProblem picked_problem(const VariantPick& pick) {
  return analysis::problem_variants(pick.set, pick.number).back();
}

analysis::BeamModel picked_model(const VariantPick& pick) {
  return analysis::model_variants(pick.set, pick.number).back();
}

// screen_kinds decides which generator and which analysis apply, so one call serves either kind of
// set.
analysis::ExactBeam picked_beam(const VariantPick& pick) {
  if (analysis::screen_kinds(pick.set.types))
    return analysis::analyse_exact_beam(picked_problem(pick));
  return analysis::analyse_beam_model(picked_model(pick));
}

}  // namespace control
