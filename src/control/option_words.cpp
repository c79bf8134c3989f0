// One reading of "--name=value" and "--name value" for the subcommands.
#include "control/option_words.h"

#include <utility>

namespace control {

OptionWord option_word(std::string_view arg) {
  OptionWord word;
  word.name = arg;
  // Cuts at the first '=': "--a=b=c" has the name "--a" and the value "b=c", and "--a=" has an
  // empty value that still counts as given, so take_value leaves the next word alone.
  if (const auto eq = word.name.find('='); word.name.starts_with("--") && eq != word.name.npos) {
    // Cut before the name is shortened, since eq counts in the whole word.
    word.value = word.name.substr(eq + 1);
    word.name = word.name.substr(0, eq);
    word.has_value = true;
  }
  return word;
}

OptionWord option_word(const std::vector<std::string>& args, std::size_t at) {
  return option_word(std::string_view(args[at]));
}

bool take_value(const std::vector<std::string>& args, std::size_t& at, OptionWord& word) {
  if (word.has_value) return true;
  // Tested before at moves, so a refusal leaves at on the option itself.
  if (at + 1 >= args.size()) return false;
  word.value = args[++at];
  return true;
}

bool read_language(std::string_view text, analysis::Language& language) {
  if (text != "ru" && text != "en") return false;
  language = text == "ru" ? analysis::Language::russian : analysis::Language::english;
  return true;
}

bool refuse_option(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

}  // namespace control
