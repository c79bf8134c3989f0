// The page from the top: the free body, the Q diagram, the M diagram and
// two lines under it (the sign rule of M; the dangerous section and the
// points where M = 0). The bands share one x scale, with a column on the
// left for the diagrams' names and room on the right for end labels.
#include "drawing/figure_layout.h"

#include <algorithm>
#include <cmath>

#include "analysis/beam_curves.h"
#include "drawing/figure_diagram.h"
#include "drawing/figure_free_body.h"
#include "drawing/figure_shapes.h"
#include "drawing/figure_space.h"
#include "drawing/figure_words.h"

namespace drawing {
namespace {

using platform::TextAnchor;

constexpr double margin = 12;
constexpr double name_column = 46;  // the diagrams' names, left of x = 0
constexpr double right_room = 40;   // a value right of x = L
constexpr double band_gap = 6;
constexpr double caption_size = 8;
constexpr double caption_step = 11;
constexpr double title_size = 11;
constexpr double title_room = 16;  // the title's row over the bands

void name_band(FigureLayout& layout, const FigureBox& band, double axis, const std::string& name) {
  // "Q, кН": the letter large, the unit under it.
  const std::size_t comma = name.find(',');
  const std::string letter = name.substr(0, comma);
  const std::string unit = comma == std::string::npos ? "" : name.substr(comma + 2);
  place_label(layout, band, letter, {13, true, platform::picture_black},
              {{band.x, axis - 1, TextAnchor::start}});
  place_label(layout, band, unit, {8, false, platform::picture_black},
              {{band.x, axis + 10, TextAnchor::start}});
}

// A dashed line from each Q = 0 place down to the vertex of M under it,
// from the Q axis to the M curve.
std::vector<FigureLine> vertex_guides(const FigureLayout& layout, const analysis::ExactBeam& beam,
                                      double shear_axis, const FigureBox& moment_band) {
  const DiagramScale m = diagram_scale(beam, moment_band, DiagramKind::moment);
  std::vector<FigureLine> guides;
  for (const analysis::StationaryPoint& s : beam.stationary) {
    if (s.x_m <= 0 || s.x_m >= analysis::beam_length(beam)) continue;
    const double x = layout.x0 + s.x_m * layout.metre;
    guides.push_back({{x, shear_axis}, {x, m.axis - m.sign * s.moment_knm * m.points_per_unit}});
  }
  return guides;
}

// Each guide drawn once the labels stand, broken where it would pass
// through one: a guide is a reading aid and gives way to every number.
void draw_guides(FigureLayout& layout, const std::vector<FigureLine>& guides, bool colour) {
  constexpr double gap = 1.5;
  for (const FigureLine& guide : guides) {
    const double x = guide.from.x;
    std::vector<std::pair<double, double>> cuts;
    for (const FigureLabel& label : layout.labels)
      if (x >= label.box.x - gap && x <= label.box.x + label.box.width + gap)
        cuts.push_back({label.box.y - gap, label.box.y + label.box.height + gap});
    std::sort(cuts.begin(), cuts.end());
    double y = std::min(guide.from.y, guide.to.y);
    const double end = std::max(guide.from.y, guide.to.y);
    for (const auto& [cut_top, cut_bottom] : cuts) {
      if (cut_bottom <= y || cut_top >= end) continue;
      if (cut_top > y) add_line(layout, {x, y}, {x, cut_top}, {0.5, figure_ink(colour).curve, 2});
      y = std::max(y, cut_bottom);
    }
    if (y < end) add_line(layout, {x, y}, {x, end}, {0.5, figure_ink(colour).curve, 2});
  }
}

std::vector<std::string> captions(const analysis::ExactBeam& beam, analysis::Language lang) {
  const FigureWords& w = figure_words(lang);
  std::vector<std::string> lines = {w.moment_rule};
  std::string second;
  if (beam.max_moment.value != 0)
    second = analysis::fill(w.dangerous, {figure_number(beam.max_moment.x_m, lang),
                                          figure_number(beam.max_moment.value, lang)});
  std::string zeros;
  for (const double x : analysis::moment_zero_points(beam))
    zeros += (zeros.empty() ? "" : "; ") + figure_number(x, lang);
  if (!zeros.empty()) second += (second.empty() ? "" : "; ") + analysis::fill(w.moment_zero, {zeros});
  if (!second.empty()) lines.push_back(second);
  return lines;
}

// Returns the vertex guides, to be drawn once the labels stand.
std::vector<FigureLine> lay_out_diagrams(FigureLayout& layout, const analysis::ExactBeam& beam,
                                         double top, double width, double height,
                                         const FigureStyle& style) {
  const FigureWords& w = figure_words(style.language);
  const double captions_top = height - margin - 2 * caption_step;
  const double band_height = (captions_top - top - 2 * band_gap) / 2;
  layout.shear = {margin, top + band_gap, width - 2 * margin, band_height};
  layout.moment = {margin, layout.shear.y + band_height + band_gap, width - 2 * margin,
                   band_height};
  const double shear_axis =
      lay_out_diagram(layout, beam, layout.shear, DiagramKind::shear, style);
  name_band(layout, layout.shear, shear_axis, w.shear_title);
  const double moment_axis =
      lay_out_diagram(layout, beam, layout.moment, DiagramKind::moment, style);
  name_band(layout, layout.moment, moment_axis, w.moment_title);
  const FigureBox page{0, 0, width, height};
  double baseline = captions_top + caption_step - 2;
  for (const std::string& line : captions(beam, style.language)) {
    place_label(layout, page, line, {caption_size, false, platform::picture_black},
                {{margin, baseline, TextAnchor::start}});
    baseline += caption_step;
  }
  return vertex_guides(layout, beam, shear_axis, layout.moment);
}

}  // namespace

double task_figure_height(const FigureStyle& style) {
  return 2 * margin + (style.title.empty() ? 0 : title_room) + free_body_height(FigurePart::task);
}

FigureLayout layout_figure(const analysis::ExactBeam& beam, double width, double height,
                           const FigureStyle& style) {
  FigureLayout layout;
  layout.picture.width = width;
  layout.picture.height = height;
  layout.picture.background = platform::picture_white;
  if (!beam.solved) return layout;
  layout.x0 = margin + name_column;
  layout.metre = (width - margin - right_room - layout.x0) / analysis::beam_length(beam);
  const bool task = style.part == FigurePart::task;
  const double top = margin + (style.title.empty() ? 0 : title_room);
  if (!style.title.empty())
    place_label(layout, {0, 0, width, top}, style.title, {title_size, true, platform::picture_black},
                {{margin, margin + title_size * 0.75, TextAnchor::start}});
  const double free_body = task ? height - top - margin : free_body_height(style.part);
  layout.free_body = {margin, top, width - 2 * margin, free_body};
  lay_out_free_body(layout, beam, layout.free_body, style);
  std::vector<FigureLine> guides;
  if (!task) guides = lay_out_diagrams(layout, beam, top + free_body, width, height, style);
  place_pending_labels(layout);
  draw_guides(layout, guides, style.colour);
  return layout;
}

}  // namespace drawing
