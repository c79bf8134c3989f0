// `vergo mark`: the set's seed and types, the class table, the marks; the
// marked table appears whole under its name or not at all (the program's
// one file writer).
#include "control/mark_command.h"

#include <optional>

#include "control/analyze_request.h"
#include "control/mark_class_marks.h"
#include "control/mark_class_table.h"
#include "control/input_text.h"
#include "control/option_words.h"
#include "control/picked_variant.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/file_writer.h"
#include "platform/message_locale.h"

namespace control {
namespace {

// Runs the mark command from its words to an exit status. parse_mark_options fills a MarkRequest,
// then run_mark_command reads the input, has the table read and marked, writes the marked table if
// a name was given, and prints the summary last. Each stage starts only if the one before
// succeeded, so a refused table writes no file and a failed write prints no summary.
constexpr int status_marked = platform::status_code(platform::ExitStatus::done);
constexpr int status_not_written = platform::status_code(platform::ExitStatus::failed);
constexpr int status_malformed = platform::status_code(platform::ExitStatus::bad_command_line);

constexpr std::size_t class_file_limit = 16 << 20;  // far above any class

// A plain literal, not built from the parser: a change to the options in parse_mark_options has to
// be repeated here.
constexpr const char* usage =
    "usage: vergo mark --seed S [--type 1|2|mixed|overhang|general] CLASS.csv\n"
    "                  [--out MARKED.csv] [--lang ru|en]\n"
    "\n"
    "Marks a class's answers to the variants of the set vergo variants makes\n"
    "from seed S. CLASS.csv (- for the standard input) has the header\n"
    "student,variant, then any quantity names vergo check asks (R_A, R_B, M_A,\n"
    "Qmax, Mmax are enough for a class set), and one row per student; cells\n"
    "take a decimal point, or a decimal comma in a quoted cell or a table\n"
    "separated by semicolons. A ragged or malformed row refuses the table, with\n"
    "its line number, and nothing is written.\n"
    "\n"
    "  --seed S         the set's seed\n"
    "  --type T         the set's beam types: 1, 2, mixed (the default),\n"
    "                   overhang or general\n"
    "  --out FILE       the table again with each cell's verdict (right, wrong,\n"
    "                   missing) and mistake code and each student's score;\n"
    "                   a cell the student's problem does not ask stays empty\n"
    "  --lang ru|en     the summary's language; default as for vergo analyze\n"
    "  --help, -h       this text\n"
    "\n"
    "The summary on the standard output: per quantity how many had it right,\n"
    "and the most frequent mistakes (students who made each, of those who\n"
    "answered).\n"
    "\n"
    "Exit status: 0 marked, 1 the marked table not written, 2 a bad option or\n"
    "class table.\n";

// An empty `table` means no table word was read yet. Without `out` no file is written; without
// `language` the message locale decides.
struct MarkRequest {
  VariantPick pick;  // seed and types; no variant number
  std::string table;
  std::optional<std::string> out;
  std::optional<analysis::Language> language;
  bool help = false;
};

// Matches the two words exactly, and leaves the request untouched for any other.
bool read_language(std::string_view value, MarkRequest& r) {
  if (value != "ru" && value != "en") return false;
  r.language = value == "ru" ? analysis::Language::russian : analysis::Language::english;
  return true;
}

// Takes options and the table name in any order; `at` is passed on to the readers so that they can
// move it past a value in the next word. What is required is checked only after the loop, when all
// words are known.
bool parse_mark_options(const std::vector<std::string>& args, MarkRequest& r, std::string& error) {
  for (std::size_t at = 0; at < args.size(); ++at) {
    if (args[at] == "--help" || args[at] == "-h") {
      // Parsing goes on after --help, so a bad option beside it is still refused, but the seed and
      // the table are no longer required.
      r.help = true;
      continue;
    }
    // Tested in both spellings before read_variant_option gets to see the word.
    if (args[at] == "--variant" || args[at].starts_with("--variant="))
      return refuse_option(error, "option --variant is not for vergo mark: the table names each variant");
    switch (read_variant_option(args, at, r.pick, error)) {
      case VariantOption::malformed:
        return false;
      case VariantOption::read:
        // Goes on with the next word of the loop, while the break below only leaves the switch and
        // lets the word be tried as one of this command's own options.
        continue;
      case VariantOption::other:
        break;
    }
    OptionWord word = option_word(args, at);
    if (word.name == "--out" || word.name == "--lang") {
      // An empty value is refused too, so --out= never leaves an empty file name in the request.
      if (!take_value(args, at, word) || word.value.empty())
        return refuse_option(error, "option " + std::string(word.name) + " needs a value");
      if (word.name == "--out") r.out = std::string(word.value);
      else if (!read_language(word.value, r)) return refuse_option(error, "option --lang: '" + std::string(word.value) + "' is not ru or en");
      continue;
    }
    // A lone "-" passes as the table name, since it stands for the standard input.
    if (args[at].starts_with("-") && args[at] != "-")
      return refuse_option(error, "unknown option '" + args[at] + "'");
    if (!r.table.empty()) return refuse_option(error, "one class table only: '" + args[at] + "' is a second");
    r.table = args[at];
  }
  if (r.help) return true;
  if (!r.pick.has_seed) return refuse_option(error, "--seed is required: the set's seed");
  if (r.table.empty()) return refuse_option(error, "no class table given (CLASS.csv, or - for the standard input)");
  return true;
}

// Writes one line and returns the status, so a caller can return the call itself; the loop over
// table faults uses only the writing.
int refuse(const std::string& line) {
  platform::write_console_line(platform::ConsoleStream::error, "vergo mark: " + line);
  return status_malformed;
}

}  // namespace

int run_mark_command(const std::vector<std::string>& args) {
  MarkRequest request;
  std::string error;
  if (!parse_mark_options(args, request, error)) return refuse(error + " (see vergo mark --help)");
  if (request.help) {
    platform::write_console(platform::ConsoleStream::output, usage);
    return status_marked;
  }
  std::string bytes;
  if (!read_input_text(request.table, class_file_limit, "a class table", bytes, error))
    return refuse(error);
  ClassTable table;
  std::vector<std::string> errors;
  std::vector<StudentMarks> marks;
  // The order matters: mark_class indexes the first two cells and the header without checking, so
  // it runs only on a table that read without fault. It also clears `errors`, which therefore
  // holds the faults of one stage only.
  if (!read_class_table(bytes, table, errors) || !mark_class(table, request.pick.set, marks, errors)) {
    for (const std::string& line : errors) refuse(request.table + ": " + line);
    return status_malformed;
  }
  // Comes before the summary, so a class whose file could not be written ends with status 1 and
  // only the error line.
  if (request.out && !platform::write_file(*request.out, marked_csv(table, marks), error)) {
    platform::write_console_line(platform::ConsoleStream::error, "vergo mark: " + error);
    return status_not_written;
  }
  const analysis::Language language =
      request.language.value_or(language_of_locale(platform::message_locale()));
  platform::write_console(platform::ConsoleStream::output, class_summary(table, marks, language));
  return status_marked;
}

}  // namespace control
