// Both pictures share the figure files' page width, so that a task and its
// answer line up when shown one over the other.
#include "control/variants_figures.h"

#include "control/figure_files.h"
#include "control/variants_texts.h"

namespace control {
namespace {

constexpr double title_room = 16;

drawing::FigureStyle style(const VariantAnswer& answer, analysis::Language language,
                           drawing::FigurePart part) {
  return {language, false, part, card_title(answer.number, language)};
}

}  // namespace

drawing::FigureLayout task_figure(const VariantAnswer& answer, analysis::Language language) {
  const drawing::FigureStyle s = style(answer, language, drawing::FigurePart::task);
  return drawing::layout_figure(answer.result.exact, figure_width, drawing::task_figure_height(s), s);
}

drawing::FigureLayout answer_figure(const VariantAnswer& answer, analysis::Language language) {
  return drawing::layout_figure(answer.result.exact, figure_width, figure_height + title_room,
                                style(answer, language, drawing::FigurePart::answer));
}

}  // namespace control
