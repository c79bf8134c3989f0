// The command-line words that pick problem variants, shared by `vergo
// variants`, `vergo analyze --variant` and `vergo --variant`: a variant
// number or set size, a seed, the set's beam types.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/beam_problem.h"
#include "analysis/exact_beam.h"
#include "analysis/problem_variants.h"

namespace control {

// What each value must look like, for the error lines and the option tables.
std::string variant_number_form();
std::string variant_seed_form();
std::string variant_types_form();

// A whole number in 1 ... analysis::max_variants: a variant's number or a set's size.
bool read_variant_number(std::string_view text, int& number);
// A whole number in 0 ... 2^64 - 1.
bool read_variant_seed(std::string_view text, uint64_t& seed);
// "1", "2", "mixed", "overhang" or "general".
bool read_variant_types(std::string_view text, analysis::VariantTypes& types);
// The word that names the types, as read_variant_types reads it.
std::string variant_types_word(analysis::VariantTypes types);

// --variant K, --seed S and --type T as read so far.
struct VariantPick {
  int number = 0;  // 0: no --variant
  bool has_seed = false;
  bool has_types = false;
  analysis::VariantSet set;  // types mixed unless --type says otherwise
};

enum class VariantOption { other, read, malformed };

// Reads args[at] when it is --variant, --seed or --type ("--name VALUE", at
// then moves past the value, or "--name=VALUE"); malformed with one line in
// `error` for a bad or missing value; other for any other word.
VariantOption read_variant_option(const std::vector<std::string>& args, std::size_t& at,
                                  VariantPick& pick, std::string& error);

// After the last option: false with one line when --variant came without
// --seed, or --seed or --type without --variant.
bool variant_pick_complete(const VariantPick& pick, std::string& error);

// The picked variant's problem, for a set of the program's own kinds
// (analysis::screen_kinds).
analysis::BeamProblem picked_problem(const VariantPick& pick);
// The picked variant of a set of general beams (not screen_kinds).
analysis::BeamModel picked_model(const VariantPick& pick);
// The exact analysis of the picked variant, of whichever kind.
analysis::ExactBeam picked_beam(const VariantPick& pick);

}  // namespace control
