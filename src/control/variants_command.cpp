// `vergo variants`: reads the options, makes the set's problems and their
// answers once, then draws every picture once on the headless screen,
// handing it to its PNG file and to the document, and publishes the
// finished set in the folder as one unit (platform/set_folder.h).
#include "control/variants_command.h"

#include "analysis/problem_check.h"
#include "analysis/problem_variants.h"
#include "control/settings_file.h"
#include "control/variants_answers.h"
#include "control/variants_csv.h"
#include "control/variants_json.h"
#include "control/variants_pdf.h"
#include "control/variants_pictures.h"
#include "control/variants_request.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/screen.h"
#include "platform/screenshot.h"
#include "platform/session.h"
#include "platform/set_folder.h"

namespace control {
namespace {

using platform::ExitStatus;

std::string usage() {
  return "usage: vergo variants --count N --seed S [--type 1|2|mixed] --out DIR [--lang ru|en]\n"
         "Writes N numbered problems (1 ... " + std::to_string(analysis::max_variants) +
         ") for a class into the folder DIR:\n"
         "  task-K.png     the program's screen for variant K, its number in the list\n"
         "  answer-K.png   the same with the diagrams view\n"
         "  answers.json   {\"seed\", \"count\", \"type\", \"variants\": what vergo analyze --json\n"
         "                 prints for each, with \"variant\": K}\n"
         "  answers.csv    one row per variant: problem, reactions, largest |Q| and |M|\n"
         "  variants.pdf   A4, four task cards a page, then the answer key\n"
         "The same N, S and type give the same files; variant K is the same whatever N.\n"
         "--type 1 or 2 gives beams of that type only (default mixed); --lang the\n"
         "cards' language (default ru). The grid comes from vergo_8.set.\n"
         "The set replaces the one DIR held as a whole: the names are links into the\n"
         "hidden folder DIR/.vergo-set, or plain files where DIR takes no links\n"
         "(see man vergo).\n"
         "Exit status: 0 done, 1 settings missing or a file not written, 2 bad option\n"
         "or DIR missing or not writable, 5 standard output not written, 6 another\n"
         "run is writing into DIR.\n";
}

int fail(ExitStatus status, const std::string& message) {
  platform::write_console_line(platform::ConsoleStream::error, "vergo variants: " + message);
  return platform::status_code(status);
}

// The names the set shows in its folder, its files' names in the set folder.
std::vector<std::string> set_names(int count) {
  std::vector<std::string> names;
  for (int k = 1; k <= count; ++k) {
    names.push_back("task-" + std::to_string(k) + ".png");
    names.push_back("answer-" + std::to_string(k) + ".png");
  }
  for (const char* name : {"answers.json", "answers.csv", "variants.pdf"}) names.push_back(name);
  return names;
}

bool write_picture(platform::SetFolder& out, const std::string& name, std::string& error) {
  std::string bytes;
  if (platform::encode_screenshot(bytes, error)) return platform::write_set_file(out, name, bytes, error);
  error = out.path + "/" + name + ": " + error;
  return false;
}

// Both pictures of every variant, each added to the document as it is drawn.
bool write_pictures(const VariantsRequest& r, const DisplaySettings& settings,
                    const std::vector<VariantAnswer>& answers, platform::SetFolder& out, VariantsPdf& pdf,
                    std::string& error) {
  for (const VariantAnswer& a : answers) {
    draw_task_picture(a.result.problem, a.number, r.language, settings);
    if (!write_picture(out, "task-" + std::to_string(a.number) + ".png", error)) return false;
    add_task_card(pdf, a);
  }
  begin_answer_key(pdf);
  for (const VariantAnswer& a : answers) {
    draw_answer_picture(a.result.problem, a.number, r.language, settings);
    if (!write_picture(out, "answer-" + std::to_string(a.number) + ".png", error)) return false;
    add_answer_card(pdf, a);
  }
  return true;
}

bool write_outputs(const VariantsRequest& r, const DisplaySettings& settings,
                   const std::vector<VariantAnswer>& answers, platform::SetFolder& out,
                   std::string& error) {
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
  VariantsPdf pdf;
  platform::NewFile file;
  if (!platform::begin_set_file(out, file, "variants.pdf", error) ||
      !open_variants_pdf(pdf, file, r.set, r.count, r.language, error))
    return false;
  std::string pdf_error;
  const bool pictures = write_pictures(r, settings, answers, out, pdf, error);
  if (!close_variants_pdf(pdf, pdf_error) && pictures) {
    error = pdf_error;
    return false;
  }
  return pictures &&
         platform::write_set_file(out, "answers.json", answers_json(r.set, answers), error) &&
         platform::write_set_file(out, "answers.csv", answers_csv(answers), error);
}

// Everything between taking the folder's lock and giving it back.
int write_set(const VariantsRequest& r, const DisplaySettings& settings,
              const std::vector<VariantAnswer>& answers) {
  platform::SetFolder out;
  std::string error;
  switch (platform::lock_set_folder(out, r.folder, error)) {
    case platform::LockResult::busy: return fail(ExitStatus::folder_busy, error);
    case platform::LockResult::failed: return fail(ExitStatus::failed, error);
    case platform::LockResult::locked: break;
  }
  const std::vector<std::string> names = set_names(r.count);
  const bool written = platform::names_free(out, names, error) &&
                       platform::begin_stage(out, error) &&
                       write_outputs(r, settings, answers, out, error) &&
                       platform::publish_set(out, names, error);
  if (!written) platform::discard_stage(out);
  platform::unlock_set_folder(out);
  return written ? platform::status_code(ExitStatus::done) : fail(ExitStatus::failed, error);
}

}  // namespace

int run_variants_command(const std::vector<std::string>& args) {
  VariantsRequest request;
  std::string error;
  if (!parse_variants_options(args, request, error)) return fail(ExitStatus::bad_command_line, error);
  if (request.help) {
    platform::write_console(platform::ConsoleStream::output, usage());
    return platform::status_code(ExitStatus::done);
  }
  if (!platform::check_output_folder(request.folder, error))
    return fail(ExitStatus::bad_command_line, "--out " + error);
  DisplaySettings settings;
  if (find_and_read_settings(settings_file_name, settings_fallback_path(), settings, error) !=
      SettingsLookup::read)
    return fail(ExitStatus::failed, error);
  const std::vector<analysis::BeamProblem> problems =
      analysis::problem_variants(request.set, request.count);
  for (const analysis::BeamProblem& p : problems) {
    if (analysis::check_problem(p, settings.grid_intervals) != analysis::ProblemRule::none)
      return fail(ExitStatus::failed, "the settings' grid refuses the variants' problems");
  }
  const std::vector<VariantAnswer> answers = answer_variants(problems, settings.grid_intervals);
  if (const int status = write_set(request, settings, answers); status != 0) return status;
  const char* noun = request.count == 1 ? " variant" : " variants";
  platform::write_console_line(platform::ConsoleStream::output,
                               "vergo variants: " + std::to_string(request.count) + noun +
                                   " written to " + request.folder);
  return platform::status_code(ExitStatus::done);
}

}  // namespace control
