// The help and solution pages: their Russian text, written from the same
// sign conventions and worked solution the analyser prints, in the colours
// of the parameter screen (its header, labels and hint).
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

constexpr const char* help_title = "СПРАВКА";
constexpr const char* hint = " PgDn, ↓ - дальше   PgUp, ↑ - назад   Esc, Enter - возврат в меню";

// UTF-8, every character one code page 866 has, at most 80 columns.
constexpr const char* help_lines[] = {
    "Главное меню: пункт выбирают стрелками, Home и End, выполняют по Enter.",
    "  Смена балки       тип балки: 1 - консоль (заделка при x = 0),",
    "                    2 - балка на двух опорах (при x = 0 и x = L)",
    "  Параметры задачи  длина балки и нагрузки: P, q от a до b, M0",
    "  Просмотр эпюр     эпюры поперечной силы Q и изгибающего момента M",
    "  Выход             конец работы",
    "  Esc               то же, что \"Смена балки\"",
    "  F1                эта справка",
    "  F2                решение задачи по шагам: реакции, Q(x) и M(x), экстремумы",
    "  F11               весь экран или окно",
    "",
    "Редактор параметров:",
    "  цифры, знак, точка или запятая - ввод;  Ins - вставка или замена",
    "  стрелки влево и вправо, Home, End - курсор;  Backspace, Del - удаление",
    "  стрелки вверх и вниз, Enter - другой параметр;  Esc - выход из редактора",
    "",
    "Правило знаков (единицы: кН, м, кН·м):",
};

// After the signs: where the moment diagram is drawn.
constexpr const char* drawing_line =
    "  Эпюра M - на растянутых волокнах: положительный M откладывается вниз.";

// The solution's symbols the text screen's code page 866 lacks, and what
// stands for them there.
// A sum opens a sentence capitalised, and is lower case inside one.
struct StandIn {
  std::string_view symbol, opening, inside;
};
constexpr StandIn stand_ins[] = {{"Σ", "Сумма ", "сумма "}, {"≈", "~", "~"}, {"—", "─", "─"}};

std::string on_text_screen(std::string line) {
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
  pages.hint = platform::cp866(hint);
  pages.title_colour = settings.header_colour;
  pages.text_colour = settings.label_colour;
  pages.hint_colour = settings.hint_colour;
  return pages;
}

}  // namespace

widgets::TextPages help_pages(const DisplaySettings& settings) {
  widgets::TextPages pages = pages_in_colours(settings);
  pages.title = platform::cp866(help_title);
  for (const char* line : help_lines) pages.lines.push_back(platform::cp866(line));
  const analysis::SignConventions s = analysis::sign_conventions(analysis::Language::russian);
  for (const std::string* line : {&s.load, &s.couple, &s.shear, &s.moment})
    pages.lines.push_back(platform::cp866("  " + *line));
  pages.lines.push_back(platform::cp866(drawing_line));
  return pages;
}

// The solution's first line, its title, heads every page.
widgets::TextPages solution_pages(const analysis::BeamProblem& problem,
                                  const DisplaySettings& settings) {
  widgets::TextPages pages = pages_in_colours(settings);
  const std::vector<std::string> lines = analysis::worked_solution(
      analysis::analyse_exact_beam(problem), analysis::Language::russian);
  pages.title = platform::cp866(lines.front());
  for (size_t i = 1; i < lines.size(); ++i)
    pages.lines.push_back(platform::cp866(on_text_screen(lines[i])));
  return pages;
}

void show_pages(const widgets::TextPages& pages) {
  const platform::ScreenSnapshot before = platform::save_screen();
  widgets::page_text(pages);
  restore_screen(before);
}

}  // namespace control
