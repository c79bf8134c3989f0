// vergo's entry: reads the command line, chooses window or headless and the
// key script, and hands over to the program. A bad command line is refused
// here, before the graphics mode is entered.
#include <string>
#include <vector>

#include "analysis/exact_text.h"
#include "analysis/problem_variants.h"
#include "control/analyze_command.h"
#include "control/check_command.h"
#include "control/font_listing.h"
#include "control/main_loop.h"
#include "control/mark_command.h"
#include "control/option_words.h"
#include "control/picked_variant.h"
#include "control/variants_command.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/session.h"

namespace {

using platform::ExitStatus;
using platform::status_code;

// The literals are joined at compile time, so VERGO_VERSION must be defined as a quoted string.
// The newline is part of the text because it goes out through write_console, while refuse uses
// write_console_line.
constexpr const char* version_text = "vergo " VERGO_VERSION "\n";  // CMake's project version

// Built at run time because the highest variant number is spliced in from analysis::max_variants
// and so follows that constant. The exit statuses at the end are plain text and must be kept in
// step with ExitStatus by hand.
std::string help_text() {
  return std::string(
    "usage: vergo [--headless] [--keys SCRIPT] [--screenshot FILE] [--fullscreen]\n"
    "             [--lang ru|en] [--variant K --seed S [--type 1|2|mixed]]\n"
    "       vergo analyze [OPTIONS]       analyse one problem, no window (see vergo analyze --help)\n"
    "       vergo variants [OPTIONS]      numbered problems for a class: task cards, answer key\n"
    "                                     (see vergo variants --help)\n"
    "       vergo check [OPTIONS]         check a student's answers to one problem\n"
    "                                     (see vergo check --help)\n"
    "       vergo mark [OPTIONS]          mark a class's answers to its variants\n"
    "                                     (see vergo mark --help)\n"
    "       vergo --list-fonts [PATTERN]  list the fonts the diagrams would use\n"
    "       vergo --help | --version\n"
    "\n"
    "  --headless         no window: the screen lives in memory, keys come from --keys\n"
    "  --keys SCRIPT      key presses replayed before the keyboard, separated by blanks:\n"
    "                     Enter Esc Up Down Left Right Home End Ins Del Bksp Tab Space\n"
    "                     PgUp PgDn F1..F10 (any case), text:CHARS (types each character),\n"
    "                     code:N (the key code N), shot:FILE (PNG of the screen when the\n"
    "                     program next asks for a key)\n"
    "  --screenshot FILE  PNG of the screen when the key script is used up\n"
    "  --fullscreen       start full-screen (F11 toggles)\n"
    "  --lang ru|en       the screens in Russian (the default) or in English\n"
    "  --variant K --seed S [--type 1|2|mixed]\n"
    "                     start with variant K (1 ... ") + std::to_string(analysis::max_variants) +
    ") of the set vergo variants\n"
    "                     makes: its numbers in the parameter list, its beam type\n"
    "                     taken without asking\n"
    "\n"
    "exit status: 0 normal end, 1 no display or a fatal error, 2 bad command line,\n"
    "             3 headless key script used up, 4 a screenshot not written,\n"
    "             5 standard output not written, 6 (vergo variants) another run\n"
    "             is writing into its folder\n";
}

// "--name VALUE" or "--name=VALUE"; false when the option is another one.
bool option_value(const std::vector<std::string>& args, size_t& at, const std::string& name,
                  std::string& value, bool& missing) {
  // The position is passed by reference so that a value standing in the next word can be used up
  // together with its option; the loop in parse_options then steps on to the next option.
  control::OptionWord word = control::option_word(args, at);
  // Leaves before any value is taken, so the next branch in parse_options can try the same word
  // under another name.
  if (word.name != name) return false;
  // A matching name without a value still returns true, with missing set, so that the caller can
  // refuse it in words that fit the option.
  missing = !control::take_value(args, at, word);
  if (!missing) value = word.value;
  return true;
}

// Returns the status instead of exiting, so callers can write "return refuse(...)". The value is
// not negative, so main ends there and no session starts.
int refuse(const std::string& message) {
  platform::write_console_line(platform::ConsoleStream::error,
                               "vergo: " + message + " (see vergo --help)");
  return status_code(ExitStatus::bad_command_line);
}

// Reads the session options, the screens' language and a variant to start
// with; -1 to go on, otherwise the exit status.
int parse_options(const std::vector<std::string>& args, platform::SessionOptions& options,
                  analysis::Language& language, control::VariantPick& variant) {
  // Words are read from left to right and the first one that decides the outcome wins: "--help
  // --bogus" prints the help and ends normally, while "--bogus --help" is refused.
  for (size_t at = 0; at < args.size(); ++at) {
    const std::string& arg = args[at];
    std::string value, error;
    bool missing = false;
    if (arg == "--help") {
      platform::write_console(platform::ConsoleStream::output, help_text());
      return status_code(ExitStatus::done);
    } else if (arg == "--version") {
      platform::write_console(platform::ConsoleStream::output, version_text);
      return status_code(ExitStatus::done);
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (option_value(args, at, "--keys", value, missing)) {
      if (missing) return refuse("--keys needs a script");
      if (!platform::parse_key_script(value, options.keys, error)) return refuse(error);
    } else if (option_value(args, at, "--lang", value, missing)) {
      if (missing || !control::read_language(value, language))
        return refuse("--lang takes ru (Russian) or en (English)");
    } else if (option_value(args, at, "--screenshot", value, missing)) {
      // An empty value, as in "--screenshot=", is refused like a missing one.
      if (missing || value.empty()) return refuse("--screenshot needs a file name");
      options.screenshot = value;
    } else if (const control::VariantOption read =
                   control::read_variant_option(args, at, variant, error);
               read != control::VariantOption::other) {
      if (read == control::VariantOption::malformed) return refuse(error);
    } else {
      // Reached only when no option above, nor the variant options, claimed the word; the leading
      // dash merely picks the wording.
      return refuse((arg.starts_with("-") ? "unknown option '" : "unexpected argument '") + arg + "'");
    }
  }
  // Checked after the loop because the variant options are separate words: with --seed first, the
  // pick is still incomplete until --variant has been read.
  std::string error;
  if (!control::variant_pick_complete(variant, error)) return refuse(error);
  // Number 0 means no variant was asked for, so the beam kinds matter only otherwise. The message
  // gives the full analyze command with the same number, seed and type, ready to be copied.
  if (variant.number != 0 && !analysis::screen_kinds(variant.set.types)) {
    const std::string type = control::variant_types_word(variant.set.types);
    return refuse("--type " + type + " gives beams the screens cannot show; vergo analyze --variant " +
                  std::to_string(variant.number) + " --seed " + std::to_string(variant.set.seed) +
                  " --type " + type + " --figure FILE.pdf draws it");
  }
  // No exit status is negative, so -1 can stand for "go on to a session".
  return -1;
}

// The commands that run without a session; -1 for a session.
int run_command(const std::vector<std::string>& args, platform::SessionOptions& options,
                analysis::Language& language, control::VariantPick& variant) {
  // A command is recognised only as the first word: "vergo --headless analyze" reaches
  // parse_options and is refused as an unexpected argument. The command gets the words after its
  // own name.
  if (!args.empty() && args[0] == "analyze") {
    return control::run_analyze_command({args.begin() + 1, args.end()});
  }
  if (!args.empty() && args[0] == "check") {
    return control::run_check_command({args.begin() + 1, args.end()});
  }
  if (!args.empty() && args[0] == "mark") {
    return control::run_mark_command({args.begin() + 1, args.end()});
  }
  if (!args.empty() && args[0] == "variants") {
    return control::run_variants_command({args.begin() + 1, args.end()});
  }
  if (!args.empty() && args[0] == "--list-fonts") {
    // The size includes --list-fonts itself, so 2 means one pattern was given.
    if (args.size() > 2) return refuse("--list-fonts takes one pattern at most");
    return control::run_list_fonts_command(args.size() == 2 ? args[1] : "");
  }
  return parse_options(args, options, language, variant);
}

}  // namespace

int main(int argc, char** argv) {
  platform::guard_standard_streams();
  // Drops the program's name, so args[0] is the first word the user typed.
  const std::vector<std::string> args(argv + 1, argv + argc);
  platform::SessionOptions options;
  // Russian stays unless --lang changes it; run_command fills language, options and variant
  // through references.
  analysis::Language language = analysis::Language::russian;
  control::VariantPick variant;
  // Zero counts as finished too: --help ends here with status 0, and only -1 goes on to the
  // session.
  if (const int status = run_command(args, options, language, variant); status >= 0)
    return platform::finish_output(status);
  // Comes after the whole command line has been accepted, so a refusal is written to the console
  // before any session exists.
  platform::start_session(options);
  // Ends through end_program, as every other end of a session does: in the
  // browser build the key waits suspend and resume main, and what it
  // returns would reach no one.
  if (variant.number != 0)
    platform::end_program(control::run_program(language, control::picked_problem(variant)));
  // There is no else because end_program does not come back; if it did, a run started with a
  // variant would be followed by a second, ordinary one.
  platform::end_program(control::run_program(language));
}
