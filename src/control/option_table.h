// A subcommand's options declared once, as rows: the loop that reads a
// command line, the option list of its --help and the checks of the
// completion script and the man page all walk the same rows. Adding an
// option is one row and one case in the subcommand's switch on `Id`.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "control/option_words.h"

namespace control {

template <typename Id>
struct OptionRow {
  Id id;
  std::string_view name;        // "--force"
  bool takes_value = false;     // false: a switch, refused with "=value"
  std::string expected_form;    // what the value must look like, for the error lines
  std::string usage;            // the left column of --help ("--force P@X"); empty: not listed
  std::string help;             // the right column, lines separated by '\n'
  std::string_view alias = {};  // a second name ("-h")
};

// One option read from the command line: its row and its value.
template <typename Id>
struct FoundOption {
  const OptionRow<Id>* row = nullptr;
  std::string_view value;  // empty for a switch
};

enum class OptionStep { found, end, refused };

// The row named `name` (or aliased so); nullptr when none is.
template <typename Id>
const OptionRow<Id>* find_option(std::span<const OptionRow<Id>> rows, std::string_view name) {
  for (const OptionRow<Id>& row : rows)
    if (row.name == name || (!row.alias.empty() && row.alias == name)) return &row;
  return nullptr;
}

// Reads args[at] (and its value when it takes one) into `found`, moving `at`
// past them; end when no word is left; refused with one line in `error` for
// an unknown option, a switch given a value or a missing value.
template <typename Id>
OptionStep next_option(std::span<const OptionRow<Id>> rows, const std::vector<std::string>& args,
                       std::size_t& at, FoundOption<Id>& found, std::string& error) {
  if (at >= args.size()) return OptionStep::end;
  OptionWord word = option_word(args, at);
  found.row = find_option(rows, word.name);
  const std::string name(word.name);
  if (found.row == nullptr) {
    error = "unknown option '" + args[at] + "'";
    return OptionStep::refused;
  }
  if (!found.row->takes_value) {
    if (word.has_value) {
      error = "option " + name + " takes no value";
      return OptionStep::refused;
    }
    found.value = {};
    ++at;
    return OptionStep::found;
  }
  if (!take_value(args, at, word)) {
    error = "option " + name + " needs a value: " + found.row->expected_form;
    return OptionStep::refused;
  }
  found.value = word.value;
  ++at;
  return OptionStep::found;
}

// The line refusing a value that did not read.
template <typename Id>
std::string malformed_value(const FoundOption<Id>& found) {
  return "option " + std::string(found.row->name) + ": '" + std::string(found.value) +
         "' is not " + found.row->expected_form;
}

// Where the right column of --help starts.
constexpr std::size_t help_column = 19;

// The option list of --help: each listed row's usage, then its help lines
// from help_column (a usage too wide for the column stands on its own line).
template <typename Id>
std::string option_list(std::span<const OptionRow<Id>> rows) {
  std::string list;
  const std::string indent(help_column, ' ');
  for (const OptionRow<Id>& row : rows) {
    if (row.usage.empty()) continue;
    std::string left = "  " + row.usage;
    if (left.size() + 1 > help_column) left += "\n" + indent;
    else left.resize(help_column, ' ');
    list += left;
    for (const char c : row.help) list += c == '\n' ? "\n" + indent : std::string(1, c);
    list += '\n';
  }
  return list;
}

}  // namespace control
