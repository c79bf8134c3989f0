// Reads the options of `vergo variants` (variants_options.h): each value by
// the rule every variant option shares (picked_variant.h), one line for the
// first bad one.
#include "control/variants_request.h"

#include <string_view>
#include <utility>

#include "control/option_words.h"
#include "control/picked_variant.h"
#include "control/variants_options.h"

namespace control {
namespace {

// Turns the words after `vergo variants` into a VariantsRequest. parse_variants_options takes the
// options one by one from next_option, and apply_option stores each value in its field, returning
// false when the value is malformed. Reading stops at the first refusal, so the request may then
// be partly filled; the required options are checked only after the last word.
bool apply_option(VariantsOption option, std::string_view value, VariantsRequest& r) {
  switch (option) {
    case VariantsOption::count: return read_variant_number(value, r.count);
    case VariantsOption::seed: return read_variant_seed(value, r.set.seed);
    case VariantsOption::type: return read_variant_types(value, r.set.types);
    case VariantsOption::out:
      r.folder = value;
      return !value.empty();
    case VariantsOption::lang:
      return read_language(value, r.language);
    case VariantsOption::force: r.force = true; return true;
    case VariantsOption::help: r.help = true; return true;
  }
  return false;
}

}  // namespace

bool parse_variants_options(const std::vector<std::string>& args, VariantsRequest& request,
                            std::string& error) {
  bool has_seed = false;
  FoundOption<VariantsOption> found;
  for (std::size_t at = 0;;) {
    const OptionStep step = next_option(variants_option_rows(), args, at, found, error);
    if (step == OptionStep::refused) return false;
    if (step == OptionStep::end) break;
    if (!apply_option(found.row->id, found.value, request))
      return refuse_option(error, malformed_value(found));
    // Remembered apart from the value, since the seed itself is not tested; count and folder are
    // judged by their 0 and empty defaults.
    has_seed |= found.row->id == VariantsOption::seed;
  }
  // Help counts only once all the words are read, so a malformed option beside --help is still
  // refused.
  if (request.help) return true;
  if (request.count == 0) return refuse_option(error, "option --count is needed: how many variants");
  if (!has_seed) return refuse_option(error, "option --seed is needed: the seed of the set");
  if (request.folder.empty()) return refuse_option(error, "option --out is needed: the folder to write to");
  return true;
}

}  // namespace control
