// Reads the options of `vergo variants`: each value by the rule every
// variant option shares (variant_options.h), one line for the first bad one.
#include "control/variants_request.h"

#include <string_view>
#include <utility>

#include "control/option_words.h"
#include "control/variant_options.h"

namespace control {
namespace {

const char* expected_form(std::string_view option) {
  if (option == "--count") return "a number of variants in 1 ... 500";
  if (option == "--seed") return "a whole number in 0 ... 18446744073709551615";
  if (option == "--type") return "1 (cantilevers), 2 (simply supported beams) or mixed";
  if (option == "--out") return "a folder";
  return "ru or en";
}

bool takes_value(std::string_view option) {
  return option == "--count" || option == "--seed" || option == "--type" ||
         option == "--out" || option == "--lang";
}

bool apply_option(std::string_view option, std::string_view value, VariantsRequest& r) {
  if (option == "--count") return read_variant_number(value, r.count);
  if (option == "--seed") return read_variant_seed(value, r.set.seed);
  if (option == "--type") return read_variant_types(value, r.set.types);
  if (option == "--out") {
    r.folder = value;
    return !value.empty();
  }
  if (value != "ru" && value != "en") return false;
  r.language = value == "ru" ? analysis::Language::russian : analysis::Language::english;
  return true;
}

}  // namespace

bool parse_variants_options(const std::vector<std::string>& args, VariantsRequest& request,
                            std::string& error) {
  bool has_seed = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    OptionWord word = option_word(args, i);
    const std::string_view option = word.name;
    if (option == "--help" || option == "-h" || option == "--force") {
      if (word.has_value)
        return refuse_option(error, "option " + std::string(option) + " takes no value");
      request.help |= option != "--force";
      request.force |= option == "--force";
      continue;
    }
    if (!takes_value(option)) return refuse_option(error, "unknown option '" + args[i] + "'");
    if (!take_value(args, i, word))
      return refuse_option(error, "option " + std::string(option) + " needs a value: " +
                             expected_form(option));
    const std::string_view value = word.value;
    if (!apply_option(option, value, request))
      return refuse_option(error, "option " + std::string(option) + ": '" + std::string(value) +
                             "' is not " + expected_form(option));
    has_seed |= option == "--seed";
  }
  if (request.help) return true;
  if (request.count == 0) return refuse_option(error, "option --count is needed: how many variants");
  if (!has_seed) return refuse_option(error, "option --seed is needed: the seed of the set");
  if (request.folder.empty()) return refuse_option(error, "option --out is needed: the folder to write to");
  return true;
}

}  // namespace control
