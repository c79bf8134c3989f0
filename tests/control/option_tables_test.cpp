// The option tables against what else names the options: the bash
// completion and the man page must offer exactly each table's words, so a
// new row cannot be forgotten there; and the table-driven reading loop's
// refusals.
#include "control/option_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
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

Words option_tokens(const std::string& text, const std::regex& option) {
  Words words;
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
    words.insert((*it)[1].str());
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
  const std::regex option(R"((--[a-z][a-z-]*))");
  CompletionWords words;
  words.offered = option_tokens(body.substr(offered_at, offered_end - offered_at), option);
  words.with_values = option_tokens(body.substr(0, body.find("esac")),
                                    std::regex(R"((--[a-z][a-z-]*)[ |)]*(?:\||\)))"));
  return words;
}

// The options a man page section names in its synopsis (up to the first
// .PP) and in the tags of its .TP items; "\-" is the page's "-".
Words man_words(const std::string& section) {
  const std::string page = source_file("data/man/vergo.1.in");
  const auto start = page.find(".SH " + section + "\n");
  EXPECT_NE(start, std::string::npos) << section;
  const auto end = page.find("\n.SH ", start + 1);
  std::istringstream lines(page.substr(start, end - start));
  std::string tagged;
  bool synopsis = true, tag_next = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == ".PP") synopsis = false;
    if (synopsis || tag_next) tagged += line + "\n";
    tag_next = line == ".TP";
  }
  return option_tokens(std::regex_replace(tagged, std::regex(R"(\\-)"), "-"),
                       std::regex(R"((?:^|[ "])(--?[a-z][a-z-]*))"));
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
  Words analyze = man_words("VERGO ANALYZE");
  analyze.erase("-");
  EXPECT_EQ(analyze, table_words(control::analyze_option_rows(), true));
  EXPECT_EQ(man_words("VERGO VARIANTS"), table_words(control::variants_option_rows(), true));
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
