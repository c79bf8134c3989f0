// `vergo variants`: reads the options, makes the set's problems and their
// answers once, then draws every picture once on the headless screen,
// handing it to its PNG file and to the document, and renames the finished
// files into place together.
#include "control/variants_command.h"

#include "analysis/problem_check.h"
#include "control/output_set.h"
#include "control/settings_file.h"
#include "control/variant_answers.h"
#include "control/variant_pictures.h"
#include "control/variants_csv.h"
#include "control/variants_json.h"
#include "control/variants_pdf.h"
#include "control/variants_request.h"
#include "platform/console.h"
#include "platform/file_writer.h"
#include "platform/screen.h"
#include "platform/screenshot.h"
#include "platform/session.h"

namespace control {
namespace {

// Runs the whole command and turns its outcome into an exit status. Options, output folder,
// settings and problems are checked in that order before anything is drawn; then the answers are
// worked out once and passed to every writer. The pictures and the document share one screen, so
// each picture is drawn, saved and put on its card before the next replaces it. One OutputSet
// gathers the output files, to be committed together at the end or discarded after a failure.
constexpr int status_done = 0;
constexpr int status_failed = 1;
constexpr int status_malformed = 2;

constexpr const char* usage =
    "usage: vergo variants --count N --seed S [--type 1|2|mixed] --out DIR [--lang ru|en]\n"
    "Writes N numbered problems (1 ... 500) for a class into the folder DIR:\n"
    "  task-K.png     the program's screen for variant K, its number in the list\n"
    "  answer-K.png   the same with the diagrams view\n"
    "  answers.json   {\"seed\", \"count\", \"type\", \"variants\": what vergo analyze --json\n"
    "                 prints for each, with \"variant\": K}\n"
    "  answers.csv    one row per variant: problem, reactions, largest |Q| and |M|\n"
    "  variants.pdf   A4, four task cards a page, then the answer key\n"
    "The same N, S and type give the same files; variant K is the same whatever N.\n"
    "--type 1 or 2 gives beams of that type only (default mixed); --lang the\n"
    "cards' language (default ru). The grid comes from vergo_8.set.\n"
    "Exit status: 0 done, 1 settings missing or a file not written, 2 bad option\n"
    "or DIR missing or not writable.\n";

// Hands the status back so that a caller can report and leave in one return statement.
int fail(int status, const std::string& message) {
  platform::write_console_line(platform::ConsoleStream::error, "vergo variants: " + message);
  return status;
}

// The name joins the output set before the picture is written, so a write that fails halfway is
// still covered by discard_outputs.
bool write_picture(OutputSet& out, const std::string& name, std::string& error) {
  return platform::write_screenshot(add_output(out, name), error);
}

// Both pictures of every variant, each added to the document as it is drawn.
bool write_pictures(const VariantsRequest& r, const DisplaySettings& settings,
                    const std::vector<VariantAnswer>& answers, OutputSet& out, VariantsPdf& pdf,
                    std::string& error) {
  // add_task_card copies the picture from the screen as it is at that moment, so it has to come
  // before the next variant is drawn.
  for (const VariantAnswer& a : answers) {
    draw_task_picture(a.result.problem, a.number, r.language, settings);
    if (!write_picture(out, "task-" + std::to_string(a.number) + ".png", error)) return false;
    add_task_card(pdf, a);
  }
  // Must stand between the two loops: it ends a part-filled task page and switches the heading to
  // the answers. With 5 variants the tasks take pages 1 and 2, and the key starts on page 3.
  begin_answer_key(pdf);
  for (const VariantAnswer& a : answers) {
    draw_answer_picture(a.result.problem, a.number, r.language, settings);
    if (!write_picture(out, "answer-" + std::to_string(a.number) + ".png", error)) return false;
    add_answer_card(pdf, a);
  }
  return true;
}

bool write_outputs(const VariantsRequest& r, const DisplaySettings& settings,
                   const std::vector<VariantAnswer>& answers, OutputSet& out,
                   std::string& error) {
  // Drawing needs the session and the graphics mode in place, since both the PNG files and the
  // cards are taken from the screen.
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
  VariantsPdf pdf;
  if (!open_variants_pdf(pdf, add_output(out, "variants.pdf"), r.set, r.count, r.language, error))
    return false;
  // Kept apart from `error` so that a failed close cannot replace the message of a picture that
  // failed earlier.
  std::string pdf_error;
  const bool pictures = write_pictures(r, settings, answers, out, pdf, error);
  // The close stands first in the condition so that it runs even when a picture failed; its own
  // error is reported only if the pictures went well.
  if (!close_variants_pdf(pdf, pdf_error) && pictures) {
    error = "variants.pdf: " + pdf_error;
    return false;
  }
  // Stops at the first failure, so `error` holds that one's message and no later file is begun.
  return pictures &&
         platform::write_file(add_output(out, "answers.json"), answers_json(r.set, answers),
                              error) &&
         platform::write_file(add_output(out, "answers.csv"), answers_csv(answers), error);
}

}  // namespace

int run_variants_command(const std::vector<std::string>& args) {
  VariantsRequest request;
  std::string error;
  if (!parse_variants_options(args, request, error)) return fail(status_malformed, error);
  // Help is answered before the folder and the settings are looked at, so it needs neither.
  if (request.help) {
    platform::write_console(platform::ConsoleStream::output, usage);
    return status_done;
  }
  if (!platform::check_output_folder(request.folder, error))
    return fail(status_malformed, "--out " + error);
  DisplaySettings settings;
  if (find_and_read_settings(settings_file_name, settings_fallback_path(), settings, error) !=
      SettingsLookup::read)
    return fail(status_failed, error);
  const std::vector<analysis::BeamProblem> problems =
      analysis::problem_variants(request.set, request.count);
  // Every problem is checked before the first file is begun, because the drawing procedures need
  // accepted problems.
  for (const analysis::BeamProblem& p : problems) {
    if (analysis::check_problem(p, settings.grid_intervals) != analysis::ProblemRule::none)
      return fail(status_failed, "the settings' grid refuses the variants' problems");
  }
  // The pictures, the document and both answer files read this one list, so their numbers agree.
  const std::vector<VariantAnswer> answers = answer_variants(problems, settings.grid_intervals);
  OutputSet out{request.folder, {}};
  if (!write_outputs(request, settings, answers, out, error)) {
    discard_outputs(out);
    return fail(status_failed, error);
  }
  if (!commit_outputs(out, error)) return fail(status_failed, error);
  const char* noun = request.count == 1 ? " variant" : " variants";
  platform::write_console_line(platform::ConsoleStream::output,
                               "vergo variants: " + std::to_string(request.count) + noun +
                                   " written to " + request.folder);
  return status_done;
}

}  // namespace control
