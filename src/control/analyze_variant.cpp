// Splits the variant options from the analyser's own ones. --type means the
// set's beam types once --variant is there, so the split comes first.
#include "control/analyze_variant.h"

#include <algorithm>
#include <string_view>

#include "control/option_words.h"

namespace control {
namespace {

bool names_option(std::string_view arg, std::string_view option) {
  return option_word(arg).name == option;
}

bool gives_problem_part(std::string_view arg) {
  for (const std::string_view option :
       {"--length", "--force", "--load", "--moment", "--supports", "--clamp", "--problem"}) {
    if (names_option(arg, option)) return true;
  }
  return false;
}

}  // namespace

bool take_variant_options(const std::vector<std::string>& args, VariantPick& pick,
                          std::vector<std::string>& rest, std::string& error) {
  const bool variant = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
    return names_option(arg, "--variant");
  });
  if (!variant) {
    // --type is the analyser's own then, but --seed has no meaning without a variant.
    pick.has_seed = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
      return names_option(arg, "--seed");
    });
    rest = args;
    return variant_pick_complete(pick, error);
  }
  for (std::size_t at = 0; at < args.size(); ++at) {
    switch (read_variant_option(args, at, pick, error)) {
      case VariantOption::malformed:
        return false;
      case VariantOption::read:
        continue;
      case VariantOption::other:
        break;
    }
    if (gives_problem_part(args[at])) {
      error = "option " + args[at].substr(0, args[at].find('=')) +
              " cannot go with --variant: the variant gives the whole problem";
      return false;
    }
    rest.push_back(args[at]);
  }
  return variant_pick_complete(pick, error);
}

}  // namespace control
