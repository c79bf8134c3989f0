// `vergo variants`: reads the options, makes the set's problems and their
// answers once, draws each variant's figures once for its PNG files and the
// document, and publishes the finished set in the folder as one unit
// (platform/set_folder.h).
#include "control/variants_command.h"

#include <algorithm>
#include <string>
#include <thread>

#include "analysis/problem_check.h"
#include "analysis/model_variants.h"
#include "analysis/problem_variants.h"
#include "control/settings_file.h"
#include "control/variants_answers.h"
#include "control/variants_figures.h"
#include "control/variants_csv.h"
#include "control/variants_folder.h"
#include "control/variants_json.h"
#include "control/variants_pdf.h"
#include "control/variants_request.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/pdf_document.h"
#include "platform/picture_png.h"
#include "platform/set_folder.h"

namespace control {
namespace {

using platform::ExitStatus;

std::string usage() {
  return "usage: vergo variants --count N --seed S [--type 1|2|mixed|overhang|general]\n"
         "                      --out DIR [--lang ru|en] [--force]\n"
         "Writes N numbered problems (1 ... " + std::to_string(analysis::max_variants) +
         ") for a class into the folder DIR (made\n"
         "when missing):\n"
         "  task-K.png     variant K's beam with its loads, as the task sets it\n"
         "  answer-K.png   the same with its reactions and the Q and M diagrams\n"
         "  answers.json   {\"seed\", \"count\", \"type\", \"variants\": what vergo analyze --json\n"
         "                 prints for each, with \"variant\": K}\n"
         "  answers.csv    one row per variant: problem, reactions, largest |Q| and M\n"
         "                 (for overhang and general, the problem as vergo analyze options)\n"
         "  variants.pdf   A4: four task cards a page, then the answer key, a page a variant\n"
         "The same N, S and type give the same files; variant K is the same whatever N;\n"
         "vergo --variant K --seed S opens it on the program's own screen.\n"
         "--type 1 or 2 gives beams of that type only (default mixed: both);\n"
         "overhang a pin and a roller with overhangs, two or three loads; general any\n"
         "supports, two to four actions, a triangular load among them (the screens\n"
         "cannot show these two: vergo analyze --variant K ... --figure draws one).\n"
         "--lang the cards' language (default ru). The grid comes from vergo_8.set.\n"
         "A DIR holding another set (another seed, count or type) is refused unless\n"
         "--force is given. The set replaces the one DIR held as a whole: the names\n"
         "are links into the hidden folder DIR/.vergo-set, or plain files where DIR\n"
         "takes no links (see man vergo).\n"
         "Exit status: 0 done, 1 settings missing or a file not written, 2 bad option,\n"
         "DIR not writable or holding another set, 5 standard output not written,\n"
         "6 another run is writing into DIR.\n";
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

// Pictures a batch: their layouts and files are held for a few variants
// at a time, not for the whole set.
constexpr std::size_t picture_batch = 32;

bool write_pictures(const VariantsRequest& r, const std::vector<VariantAnswer>& answers,
                    platform::SetFolder& out, std::string& error) {
  for (std::size_t first = 0; first < answers.size(); first += picture_batch) {
    const std::size_t last = std::min(answers.size(), first + picture_batch);
    std::vector<drawing::FigureLayout> layouts;
    std::vector<std::string> names;
    for (std::size_t i = first; i < last; ++i) {
      const std::string n = std::to_string(answers[i].number);
      layouts.push_back(task_figure(answers[i], r.language));
      names.push_back("task-" + n + ".png");
      layouts.push_back(answer_figure(answers[i], r.language));
      names.push_back("answer-" + n + ".png");
    }
    std::vector<const platform::Picture*> pictures;
    for (const drawing::FigureLayout& l : layouts) pictures.push_back(&l.picture);
    std::vector<std::string> files;
    if (!platform::pictures_png(pictures, variant_png_pixels_per_point, files, error)) return false;
    for (std::size_t i = 0; i < files.size(); ++i)
      if (!platform::write_set_file(out, names[i], files[i], error)) return false;
  }
  return true;
}

// The cards and the key, on a document already open.
bool write_cards(VariantsPdf& pdf, const std::vector<VariantAnswer>& answers, std::string& error) {
  for (const VariantAnswer& a : answers) add_task_card(pdf, a);
  begin_answer_key(pdf);
  for (const VariantAnswer& a : answers) add_answer_card(pdf, a);
  return close_variants_pdf(pdf, error);
}

// The document is written on a thread of its own while the pictures are
// drawn on the others: the two take about as long, and neither needs the
// other. Both share the document module's fonts, loaded before either starts.
bool write_outputs(const VariantsRequest& r, const std::vector<VariantAnswer>& answers,
                   platform::SetFolder& out, std::string& error) {
  VariantsPdf pdf;
  platform::NewFile file;
  if (!platform::begin_set_file(out, file, "variants.pdf", error) ||
      !open_variants_pdf(pdf, file, r.set, r.count, r.language, error))
    return false;
  warm_up_fonts(pdf);
  std::string document_error;
  bool document = false;
  std::thread writer([&] { document = write_cards(pdf, answers, document_error); });
  const bool pictures = write_pictures(r, answers, out, error);
  writer.join();
  platform::release_drawing_fonts();
  // When both fail (a full disk filled by the two together), the document's
  // cause is named, so that the one line is the same whichever thread ran
  // out of room first.
  if (!document) error = document_error;
  return pictures && document &&
         platform::write_set_file(out, "answers.json", answers_json(r.set, answers), error) &&
         platform::write_set_file(out, "answers.csv", answers_csv(answers), error);
}

// Everything between taking the folder's lock and giving it back.
int write_set(const VariantsRequest& r, const std::vector<VariantAnswer>& answers) {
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
                       write_outputs(r, answers, out, error) &&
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
  if (prepare_variants_folder(request, error) != FolderState::ready)
    return fail(ExitStatus::bad_command_line, "--out " + error);
  DisplaySettings settings;
  if (find_and_read_settings(settings_file_name, settings_fallback_path(), settings, error) !=
      SettingsLookup::read)
    return fail(ExitStatus::failed, error);
  std::vector<VariantAnswer> answers;
  if (!analysis::screen_kinds(request.set.types)) {
    answers = answer_model_variants(analysis::model_variants(request.set, request.count));
  } else {
    const std::vector<analysis::BeamProblem> problems =
        analysis::problem_variants(request.set, request.count);
    for (const analysis::BeamProblem& p : problems) {
      if (analysis::check_problem(p, settings.grid_intervals) != analysis::ProblemRule::none)
        return fail(ExitStatus::failed, "the settings' grid refuses the variants' problems");
    }
    answers = answer_variants(problems, settings.grid_intervals);
  }
  if (const int status = write_set(request, answers); status != 0) return status;
  const char* noun = request.count == 1 ? " variant" : " variants";
  platform::write_console_line(platform::ConsoleStream::output,
                               "vergo variants: " + std::to_string(request.count) + noun +
                                   " written to " + request.folder);
  return platform::status_code(ExitStatus::done);
}

}  // namespace control
