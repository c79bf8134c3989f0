// The help and solution pages: their text in the screens' language, written
// from the same sign conventions and worked solution the analyser prints, in
// the colours of the parameter screen (its header, labels and hint).
#include "control/menu_pages.h"

#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "analysis/sign_conventions.h"
#include "analysis/worked_solution.h"
#include "platform/cp866.h"
#include "platform/screen.h"

namespace control {
namespace {

// The solution's symbols the text screen's code page 866 lacks, and what
// stands for them there. A sum opens a sentence capitalised, and is lower
// case inside one.
std::string on_text_screen(std::string line, const drawing::ScreenTexts& texts) {
  struct StandIn {
    std::string_view symbol, opening, inside;
  };
  const StandIn stand_ins[] = {
      {"Σ", texts.sum_opening, texts.sum_inside}, {"≈", "~", "~"}, {"—", "─", "─"}};
  for (const StandIn& s : stand_ins)
    for (size_t at = line.find(s.symbol); at != std::string::npos; at = line.find(s.symbol, at)) {
      const std::string_view stand_in = at == 0 ? s.opening : s.inside;
      line.replace(at, s.symbol.size(), stand_in);
      at += stand_in.size();
    }
  return line;
}

widgets::TextPages pages_in_colours(const DisplaySettings& settings) {
  widgets::TextPages pages;
  pages.hint = platform::cp866(settings.texts->page_hint);
  pages.title_colour = settings.header_colour;
  pages.text_colour = settings.label_colour;
  pages.hint_colour = settings.hint_colour;
  return pages;
}

}  // namespace

widgets::TextPages help_pages(const DisplaySettings& settings) {
  widgets::TextPages pages = pages_in_colours(settings);
  const drawing::ScreenTexts& texts = *settings.texts;
  pages.title = platform::cp866(texts.help_title);
  for (std::string_view line : texts.help_lines) pages.lines.push_back(platform::cp866(line));
  const analysis::SignConventions s = analysis::sign_conventions(texts.language);
  for (const std::string* line : {&s.load, &s.couple, &s.shear, &s.moment})
    pages.lines.push_back(platform::cp866("  " + *line));
  pages.lines.push_back(platform::cp866(texts.help_drawing_line));
  return pages;
}

// The solution's first line, its title, heads every page.
widgets::TextPages solution_pages(const analysis::BeamProblem& problem,
                                  const DisplaySettings& settings) {
  widgets::TextPages pages = pages_in_colours(settings);
  const std::vector<std::string> lines = analysis::worked_solution(
      analysis::analyse_exact_beam(problem), settings.texts->language);
  pages.title = platform::cp866(lines.front());
  for (size_t i = 1; i < lines.size(); ++i)
    pages.lines.push_back(platform::cp866(on_text_screen(lines[i], *settings.texts)));
  return pages;
}

void show_pages(const widgets::TextPages& pages) {
  // Must come before the pager draws: after a page the menu loop redraws neither the scene nor
  // diagrams plotted over it, so this copy is what brings them back.
  const platform::ScreenSnapshot before = platform::save_screen();
  widgets::page_text(pages);
  restore_screen(before);
}

}  // namespace control
