// A variant's task and answer pictures: the textbook figure of its beam
// with the variant's title, the free body alone for the task, the whole
// figure with the diagrams for the answer, in the set's language.
#pragma once

#include "analysis/exact_text.h"
#include "control/variants_answers.h"
#include "drawing/figure_layout.h"

namespace control {

// The pictures' resolution: 100 pixels an inch, readable on a screen.
constexpr double variant_png_pixels_per_point = 100.0 / 72.0;

drawing::FigureLayout task_figure(const VariantAnswer& answer, analysis::Language language);
drawing::FigureLayout answer_figure(const VariantAnswer& answer, analysis::Language language);

}  // namespace control
