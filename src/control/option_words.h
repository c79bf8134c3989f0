// The words of a subcommand's command line: "--name value" or "--name=value",
// read the same way by every subcommand.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/exact_text.h"

namespace control {

struct OptionWord {
  std::string_view name;   // "--force"
  std::string_view value;  // after "=", or the next word once taken
  bool has_value = false;  // the value came with "="
};

// Splits a word into its name and a value given with "=" (only a word
// starting with "--" has one). The one splitter of every command line.
OptionWord option_word(std::string_view arg);
// The same for args[at].
OptionWord option_word(const std::vector<std::string>& args, std::size_t at);

// Takes the next word as the option's value when none came with "=";
// false when there is no next word. `at` moves past the value taken.
bool take_value(const std::vector<std::string>& args, std::size_t& at, OptionWord& word);

// "ru" or "en", the value of every --lang; false for any other word.
bool read_language(std::string_view text, analysis::Language& language);

// False with `message` in `error`: how the option parsers refuse.
bool refuse_option(std::string& error, std::string message);

}  // namespace control
