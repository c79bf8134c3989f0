// The rows of `vergo variants`' options; the usage text describes them in
// its own prose, so they list no help lines of their own.
#include "control/variants_options.h"

#include <string>
#include <vector>

#include "analysis/problem_variants.h"
#include "control/picked_variant.h"

namespace control {
namespace {

using Id = VariantsOption;

std::vector<OptionRow<Id>> make_rows() {
  return {
      {Id::count, "--count", true,
       "a number of variants in 1 ... " + std::to_string(analysis::max_variants), "", ""},
      {Id::seed, "--seed", true, variant_seed_form(), "", ""},
      {Id::type, "--type", true, variant_types_form(), "", ""},
      {Id::out, "--out", true, "a folder", "", ""},
      {Id::lang, "--lang", true, "ru or en", "", ""},
      {Id::force, "--force", false, "", "", ""},
      {Id::help, "--help", false, "", "", "", "-h"},
  };
}

}  // namespace

std::span<const OptionRow<VariantsOption>> variants_option_rows() {
  static const std::vector<OptionRow<Id>> rows = make_rows();
  return rows;
}

}  // namespace control
