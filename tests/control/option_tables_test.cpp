// The option tables against what else names the options: the bash
// completion and the man page must offer exactly each table's words, so a
// new row cannot be forgotten there; and the table-driven reading loop's
// refusals.
#include "control/option_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "control/analyze_options.h"
#include "control/variants_options.h"

namespace {

using Words = std::set<std::string>;

std::string source_file(const std::string& path) {
  std::ifstream in(std::string(VERGO_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

template <typename Id>
Words table_words(std::span<const control::OptionRow<Id>> rows, bool aliases) {
  Words words;
  for (const auto& row : rows) {
    words.insert(std::string(row.name));
    if (aliases && !row.alias.empty()) words.insert(std::string(row.alias));
  }
  return words;
}

template <typename Id>
Words value_words(std::span<const control::OptionRow<Id>> rows) {
  Words words;
  for (const auto& row : rows)
    if (row.takes_value) words.insert(std::string(row.name));
  return words;
}

bool is_word_letter(char c) { return (c >= 'a' && c <= 'z') || c == '-'; }

// The option words in a text: "--name", and "-x" where `short_ones`; each
// after the start, a blank or a quote.
Words option_tokens(const std::string& text, bool short_ones) {
  Words words;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '-' || (at > 0 && text[at - 1] != ' ' && text[at - 1] != '"' &&
                            text[at - 1] != '\n' && text[at - 1] != '('))
      continue;
    const std::size_t dashes = text.compare(at, 2, "--") == 0 ? 2 : 1;
    if ((dashes == 1 && !short_ones) || at + dashes >= text.size()) continue;
    std::size_t end = at + dashes;
    if (text[end] < 'a' || text[end] > 'z') continue;
    while (end < text.size() && is_word_letter(text[end])) ++end;
    words.insert(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// The shell function `name` of the completion script, up to its closing brace.
std::string completion_function(const std::string& name) {
  const std::string script = source_file("data/completion/vergo");
  const auto start = script.find(name + "() {");
  EXPECT_NE(start, std::string::npos) << name;
  return script.substr(start, script.find("\n}", start) - start);
}

// The options it offers after "compgen -W" at the end, and those whose
// value it completes (or declines to) in its `case $prev` arms.
struct CompletionWords {
  Words offered;
  Words with_values;
};

CompletionWords completion_words(const std::string& function) {
  const std::string body = completion_function(function);
  const auto offered_at = body.rfind("compgen -W \"");
  const auto offered_end = body.find('"', offered_at + 12);
  CompletionWords words;
  words.offered = option_tokens(body.substr(offered_at, offered_end - offered_at), false);
  std::istringstream lines(body.substr(0, body.find("esac")));
  for (std::string line; std::getline(lines, line);) {
    const auto first = line.find_first_not_of(' ');
    if (first != std::string::npos && line.compare(first, 2, "--") == 0 && line.back() == ')')
      words.with_values.merge(option_tokens(line.substr(first), false));
  }
  return words;
}

// The options a man page section names in the tags of its .TP items and,
// `with_synopsis`, in its synopsis (up to the first .PP); "\-" is the
// page's "-".
Words man_words(const std::string& section, bool with_synopsis) {
  const std::string page = source_file("data/man/vergo.1.in");
  const auto start = page.find(".SH " + section + "\n");
  EXPECT_NE(start, std::string::npos) << section;
  const auto end = page.find("\n.SH ", start + 1);
  std::istringstream lines(page.substr(start, end - start));
  std::string tagged;
  bool synopsis = with_synopsis, tag_next = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == ".PP") synopsis = false;
    if (synopsis || tag_next) tagged += line + "\n";
    tag_next = line == ".TP";
  }
  std::string plain;
  for (std::size_t at = 0; at < tagged.size(); ++at) {
    if (tagged.compare(at, 2, "\\-") == 0) ++at;
    plain += tagged[at];
  }
  return option_tokens(plain, true);
}

TEST(OptionTables, TheCompletionOffersEachTablesOptionsAndTheirValues) {
  const CompletionWords analyze = completion_words("_vergo_analyze");
  EXPECT_EQ(analyze.offered, table_words(control::analyze_option_rows(), false));
  EXPECT_EQ(analyze.with_values, value_words(control::analyze_option_rows()));
  const CompletionWords variants = completion_words("_vergo_variants");
  EXPECT_EQ(variants.offered, table_words(control::variants_option_rows(), false));
  EXPECT_EQ(variants.with_values, value_words(control::variants_option_rows()));
}

TEST(OptionTables, TheManPageNamesEachTablesOptions) {
  // analyze describes every option in an item; variants names most in its synopsis.
  EXPECT_EQ(man_words("VERGO ANALYZE", false), table_words(control::analyze_option_rows(), true));
  EXPECT_EQ(man_words("VERGO VARIANTS", true), table_words(control::variants_option_rows(), true));
}

enum class Probe { flag, value };

const std::vector<control::OptionRow<Probe>>& probe_rows() {
  static const std::vector<control::OptionRow<Probe>> rows = {
      {Probe::flag, "--flag", false, "", "--flag", "a switch", "-f"},
      {Probe::value, "--value", true, "a word", "--value WORD", "first line\nsecond line"},
  };
  return rows;
}

struct ReadCase {
  std::vector<std::string> args;
  control::OptionStep step;
  std::string value_or_error;  // the value found, or the refusal
};

TEST(OptionTables, TheLoopSplitsTakesAndRefusesWords) {
  using control::OptionStep;
  const std::vector<ReadCase> cases = {
      {{"--value", "a=b"}, OptionStep::found, "a=b"},
      {{"--value=a=b"}, OptionStep::found, "a=b"},
      {{"--value="}, OptionStep::found, ""},
      {{"--value", "--flag"}, OptionStep::found, "--flag"},  // a value may look like an option
      {{"-f"}, OptionStep::found, ""},
      {{"--value"}, OptionStep::refused, "option --value needs a value: a word"},
      {{"--flag=1"}, OptionStep::refused, "option --flag takes no value"},
      {{"-f=1"}, OptionStep::refused, "unknown option '-f=1'"},
      {{"--val"}, OptionStep::refused, "unknown option '--val'"},
      {{"value"}, OptionStep::refused, "unknown option 'value'"},
  };
  for (const ReadCase& c : cases) {
    std::size_t at = 0;
    control::FoundOption<Probe> found;
    std::string error;
    const OptionStep step = control::next_option<Probe>(probe_rows(), c.args, at, found, error);
    ASSERT_EQ(step, c.step) << c.args[0];
    if (step == OptionStep::refused) {
      EXPECT_EQ(error, c.value_or_error);
      continue;
    }
    EXPECT_EQ(found.value, c.value_or_error) << c.args[0];
    EXPECT_EQ(at, c.args.size()) << c.args[0];
    EXPECT_EQ(control::next_option<Probe>(probe_rows(), c.args, at, found, error), OptionStep::end);
  }
}

TEST(OptionTables, TheHelpListAlignsEachRowsLines) {
  EXPECT_EQ(control::option_list<Probe>(probe_rows()),
            "  --flag           a switch\n"
            "  --value WORD     first line\n"
            "                   second line\n");
}

}  // namespace
