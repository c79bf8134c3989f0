// The plotter on the default problem (L = 6, P = 20 at 5, q = 10 on 0..4,
// M0 = 40 at 6) with N = 600: curve, scale, hatching, and exactly which value
// labels are drawn where. Label pixels are compared with the same text drawn
// alone in the same font at the place the label must start.
#include "drawing/diagram_plotter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/beam_analysis.h"
#include "control/diagrams_view.h"
#include "control/display_settings.h"
#include "platform/fonts.h"
#include "platform/session.h"
#include "support/screen_probe.h"

namespace {

constexpr int16_t origin = 35, base = 120, N = 600, points = N + 1;
constexpr int16_t title_colour = 10, axis = 9, curve = 14, hatch = 3, label_colour = 12;
constexpr const char* label_font = "t'tms rmn'h8w6b     ";

using PixelSet = std::set<std::pair<int, int>>;

PixelSet pixels_of(int colour) {
  PixelSet set;
  for (int y = 0; y < platform::screen_height; ++y) {
    for (int x = 0; x < platform::screen_width; ++x) {
      if (probe::pixel(x, y) == colour) set.insert({x, y});
    }
  }
  return set;
}

// What put_font_text leaves for this text at (x, y) on an empty screen.
PixelSet reference_text(const std::string& text, int x, int y, const char* font, int colour) {
  platform::clear_screen();
  platform::register_fonts(platform::font_fallback_pattern());
  platform::select_font(font);
  platform::set_draw_colour(static_cast<int16_t>(colour));
  platform::move_to(static_cast<int16_t>(x), static_cast<int16_t>(y));
  platform::put_font_text(text);
  return pixels_of(colour);
}

// How far the farthest pixel of the curve colour lies from the base line.
int farthest_from_base() {
  int farthest = 0;
  for (const auto& [x, y] : pixels_of(curve)) farthest = std::max(farthest, std::abs(y - base));
  return farthest;
}

// Row of the one curve pixel in column x, or -1.
int curve_row(int x) {
  for (int y = 0; y < platform::screen_height; ++y) {
    if (probe::pixel(x, y) == curve) return y;
  }
  return -1;
}

// The far end of the ordinate in column x: the last pixel of the curve
// colour in the run that leaves the base line upward (side +1) or downward.
int ordinate_end(int x, int side, int base_row) {
  int y = base_row;
  while (probe::pixel(x, y - side) == curve) y -= side;
  return y;
}

struct Label {
  int16_t k;
  const char* text;
  int side;  // +1 when the drawn value is >= 0: label above the ordinate's end
  bool right_aligned = true;
  int16_t base_row = base;
};

analysis::BeamProblem default_problem(int16_t type) {
  analysis::BeamProblem problem;
  problem.beam_type = type;
  return problem;
}

analysis::BeamAnalysis analysed(const analysis::BeamProblem& problem) {
  analysis::BeamAnalysis a;
  analysis::analyse_beam(problem, N, a);
  return a;
}

// The labels the analysis decides for these values and special points.
std::vector<analysis::DiagramLabel> labels_of(const float* values,
                                              std::initializer_list<int16_t> indices,
                                              int16_t label_sign) {
  analysis::SpecialPoints specials;
  for (int16_t k : indices) specials.index[specials.count++] = k;
  return analysis::decide_diagram_labels(values, points, specials, 0.0f, label_sign);
}

drawing::DiagramStyle style_with_step(int16_t hatch_step) {
  return {title_colour, axis, curve, hatch, hatch_step, label_colour};
}

// The diagrams view's settings: the beam where the plotter tests put their
// base lines, the test colours and the given hatch step.
control::DisplaySettings view_settings(int16_t hatch_step) {
  control::DisplaySettings settings;
  settings.beam_x = origin;
  settings.beam_y = base - 100;
  settings.grid_intervals = N;
  settings.diagram_title_colour = title_colour;
  settings.diagram_axis_colour = axis;
  settings.diagram_curve_colour = curve;
  settings.diagram_hatch_colour = hatch;
  settings.diagram_hatch_step = hatch_step;
  settings.diagram_label_colour = label_colour;
  return settings;
}

class Plotter : public ::testing::Test {
 protected:
  // The fonts as the program's start-up registers them.
  void SetUp() override {
    platform::start_headless_session();
    platform::set_video_mode(platform::graphics_mode);
    platform::clear_screen();
    ASSERT_GE(platform::register_program_fonts().count, 0);
  }

  void plot(const float* values, const std::vector<analysis::DiagramLabel>& labels,
            const char* title, int16_t hatch_step = 0, bool flat = false) {
    platform::clear_screen();
    drawing::plot_diagram(values, points, labels, flat, origin, base, title,
                          style_with_step(hatch_step));
  }

  // Every label pixel on the screen belongs to one of the expected labels,
  // and each expected label stands where its ordinate says it must. Leaves
  // the screen cleared: check the plot itself before.
  void expect_labels(const std::vector<Label>& expected) {
    std::vector<std::pair<Label, int>> ends;
    for (const Label& label : expected) {
      const int column = origin + label.k;
      const int end = ordinate_end(column, label.side, label.base_row);
      EXPECT_NE(end, label.base_row) << "no ordinate for " << label.text << " at " << label.k;
      // It reaches the curve of the point it labels: point k + 1, or, right of
      // a jump, the next point, which carries the value just right of the load.
      const int neighbour = column + (label.right_aligned ? 1 : 2);
      if (probe::count_in_box(neighbour, 0, neighbour, platform::screen_height - 1, curve) == 1) {
        EXPECT_EQ(end, curve_row(neighbour)) << "ordinate of " << label.text << " at " << label.k;
      }
      ends.push_back({label, end});
    }
    const PixelSet drawn = pixels_of(label_colour);
    PixelSet wanted;
    for (const auto& [label, end] : ends) {
      const int n = static_cast<int>(std::string(label.text).size());
      const int x = origin + label.k - (label.right_aligned ? 5 * n : 0);
      const int y = label.side > 0 ? end - 12 : end + 2;
      const PixelSet one = reference_text(label.text, x, y, label_font, label_colour);
      EXPECT_FALSE(one.empty());
      wanted.insert(one.begin(), one.end());
    }
    EXPECT_EQ(drawn, wanted);
  }
};

TEST_F(Plotter, ShearOfSimplySupportedBeamWithJumpLabelRightOfTheForce) {
  const analysis::BeamAnalysis a = analysed(default_problem(2));
  plot(a.diagrams.shear, a.shear_labels, "Q");
  EXPECT_EQ(probe::pixel(origin + 300, base), axis);
  EXPECT_EQ(probe::pixel(origin + points, base), axis);
  EXPECT_EQ(probe::pixel(origin + points + 1, base), 0) << "base line ends at the last point";
  EXPECT_EQ(probe::pixel(origin + 1, base - 50), curve) << "largest magnitude 50 pixels up";
  expect_labels({{0, "36.7", +1},
                 {600, "-23.3", -1},
                 {400, "-3.3", -1},
                 {500, "-3.3", -1},
                 {501, "-23.3", -1, false}});
}

TEST_F(Plotter, MomentOfSimplySupportedBeamShowsSaggingPositiveNumbers) {
  const analysis::BeamAnalysis a = analysed(default_problem(2));
  plot(a.diagrams.moment, a.moment_labels, "M");
  EXPECT_EQ(farthest_from_base(), 50);
  EXPECT_EQ(probe::count_in_box(0, 0, platform::screen_width - 1, base - 1, curve), 0)
      << "a sagging moment lies wholly below the base line";
  EXPECT_EQ(probe::count_in_box(origin, 0, origin, platform::screen_height - 1, curve), 0)
      << "the zero at grid index 0 gets no ordinate";
  EXPECT_EQ(probe::count_in_box(origin + 601, 0, origin + 601, platform::screen_height - 1,
                                curve),
            1)
      << "entry 601 lies beyond the last point: only the curve pixel of point 601";
  expect_labels({{600, "40.0", -1}, {400, "66.7", -1}, {500, "63.3", -1}});
}

TEST_F(Plotter, CantileverLabelsSkipZerosAndKeepTheStoredSignForTheSide) {
  const analysis::BeamAnalysis a = analysed(default_problem(1));
  plot(a.diagrams.shear, a.shear_labels, "Q");
  expect_labels({{0, "60.0", +1}, {400, "20.0", +1}, {500, "20.0", +1}});

  plot(a.diagrams.moment, a.moment_labels, "M");
  EXPECT_EQ(probe::pixel(origin + 1, base - 50), curve) << "140 at the clamp, 50 pixels up";
  expect_labels(
      {{0, "-140.0", +1}, {400, "20.0", -1}, {500, "40.0", -1}, {600, "40.0", -1}});
}

TEST_F(Plotter, TitleLetterAtItsOffsetInTheLargeFont) {
  const analysis::BeamAnalysis a = analysed(default_problem(2));
  const PixelSet letter =
      reference_text("M", origin - 35, base - 10, "t'tms rmn'h40w24b   ", title_colour);
  plot(a.diagrams.moment, {}, "M");
  EXPECT_FALSE(letter.empty());
  EXPECT_EQ(pixels_of(title_colour), letter) << "title in its colour, nothing else in it";
}

TEST_F(Plotter, HatchingStandsAtEveryStepthPointBetweenBaseAndCurve) {
  const analysis::BeamAnalysis a = analysed(default_problem(1));
  struct Case {
    int16_t step;
    std::vector<int> hatched, bare;  // points i, in column origin + i
  };
  const Case cases[] = {{1, {1, 2, 3, 250, 399, 450}, {}},
                        {7, {7, 14, 350}, {1, 8, 13, 351}},
                        {0, {}, {1, 7, 250}},
                        {-3, {}, {3, 250}},
                        {700, {}, {1, 600}}};
  for (const Case& c : cases) {
    plot(a.diagrams.shear, {}, "Q", c.step);
    for (int i : c.hatched) {
      const int x = origin + i;
      EXPECT_EQ(probe::count_in_box(x, 0, x, platform::screen_height - 1, curve), 1)
          << "one curve pixel, step " << c.step << ", point " << i;
      const int y = curve_row(x);  // these points lie above the base line
      EXPECT_TRUE(y < base && probe::column_is(x, base, y + 1, hatch))
          << "step " << c.step << ", point " << i;
    }
    for (int i : c.bare) {
      const int x = origin + i;
      EXPECT_EQ(probe::count_in_box(x, 0, x, platform::screen_height - 1, hatch), 0)
          << "step " << c.step << ", point " << i;
    }
    if (c.step <= 0 || c.step > points) {
      EXPECT_TRUE(pixels_of(hatch).empty()) << "step " << c.step;
    }
  }
}

TEST_F(Plotter, AllZeroDiagramLiesOnItsBaseLineWithoutHatchingOrLabels) {
  const float zeros[points] = {};
  plot(zeros, labels_of(zeros, {0, 600, 300}, analysis::shear_label_sign), "Q", 1);
  EXPECT_TRUE(probe::row_is(base, origin + 1, origin + points, curve));
  EXPECT_EQ(probe::pixel(origin, base), axis);
  EXPECT_TRUE(pixels_of(hatch).empty());
  EXPECT_TRUE(pixels_of(label_colour).empty());
  EXPECT_EQ(pixels_of(curve).size(), static_cast<size_t>(points));
  EXPECT_FALSE(pixels_of(title_colour).empty());
}

TEST_F(Plotter, TinyResiduesAreScaledLikeAnyValuesButNotLabelled) {
  float residues[points] = {};
  residues[100] = 2e-6f;
  residues[200] = -1e-6f;
  plot(residues, labels_of(residues, {100, 200}, analysis::moment_label_sign), "M");
  EXPECT_EQ(probe::pixel(origin + 101, base - 50), curve);
  EXPECT_EQ(probe::pixel(origin + 201, base + 25), curve);
  EXPECT_TRUE(pixels_of(label_colour).empty());
}

// Told it is flat, the plotter draws residue, or even a large diagram, as it
// draws an all-zero one, and leaves out labels it was handed.
TEST_F(Plotter, FlatDiagramLiesOnItsBaseLineWithoutHatchingOrLabels) {
  float values[points] = {};
  values[100] = 2e-6f;
  values[200] = -150.0f;
  plot(values, labels_of(values, {200}, analysis::moment_label_sign), "M", 1, true);
  EXPECT_TRUE(probe::row_is(base, origin + 1, origin + points, curve));
  EXPECT_TRUE(pixels_of(hatch).empty());
  EXPECT_TRUE(pixels_of(label_colour).empty());
  EXPECT_EQ(pixels_of(curve).size(), static_cast<size_t>(points)) << "no label ordinate";
  EXPECT_FALSE(pixels_of(title_colour).empty());
}

// A lone force on the right support: exactly no shear, and a moment of
// rounding residue that was once drawn at the full 50 pixels.
TEST_F(Plotter, DiagramsViewDrawsTheResidueOfAForceOnASupportFlat) {
  analysis::BeamProblem problem = default_problem(2);
  problem.force_x_m = problem.length_m;
  problem.load_kn_per_m = 0;
  problem.moment_knm = 0;
  const analysis::BeamAnalysis a = analysed(problem);
  ASSERT_TRUE(a.moment_flat);
  EXPECT_TRUE(a.moment_labels.empty());
  float largest = 0.0f;
  for (int i = 0; i < a.point_count; ++i) largest = std::max(largest, std::fabs(a.diagrams.moment[i]));
  EXPECT_GT(largest, 0.0f) << "residue the flat rule must catch";

  const control::DisplaySettings settings = view_settings(1);
  platform::clear_screen();
  control::show_force_diagrams(problem, settings);
  EXPECT_TRUE(probe::row_is(base, origin + 1, origin + points, curve)) << "Q on its base line";
  EXPECT_TRUE(probe::row_is(base + 80, origin + 1, origin + points, curve))
      << "M on its base line";
  EXPECT_EQ(pixels_of(curve).size(), static_cast<size_t>(2 * points));
  EXPECT_TRUE(pixels_of(hatch).empty());
  EXPECT_TRUE(pixels_of(label_colour).empty());
}

TEST_F(Plotter, RowsAreTruncatedTowardZeroAlsoAboveTheScreen) {
  float values[points] = {};
  values[0] = 1.0f;   // row 20 - 50 = -30: off the screen
  values[1] = 0.41f;  // row 20 - 20.5 = -0.5: truncated to 0, not down to -1
  values[2] = 0.39f;  // row 20 - 19.5 = 0.5: truncated to 0
  platform::clear_screen();
  drawing::plot_diagram(values, 3, {}, false, origin, 20, "Q", style_with_step(0));
  EXPECT_EQ(probe::count_in_box(origin + 1, 0, origin + 1, 19, curve), 0);
  EXPECT_EQ(probe::pixel(origin + 2, 0), curve);
  EXPECT_EQ(probe::pixel(origin + 3, 0), curve);
}

TEST_F(Plotter, DiagramsViewPlotsShearThenMomentBelowTheBeam) {
  analysis::BeamProblem problem = default_problem(2);
  const control::DisplaySettings settings = view_settings(5);
  platform::clear_screen();
  control::show_force_diagrams(problem, settings);
  EXPECT_EQ(probe::pixel(origin + 1, base - 50), curve) << "Q base line at beam_y + 100";
  EXPECT_EQ(probe::pixel(origin + 301, base + 80), axis) << "M base line at beam_y + 180";
  EXPECT_EQ(probe::count_in_box(origin + 1, base + 81, origin + 601, base + 130, curve) > 500,
            true)
      << "the sagging moment below its base line";
  EXPECT_EQ(probe::pixel(origin + 5, base - 1), hatch);
  EXPECT_EQ(analysed(problem).diagrams.moment_points.index[6], 601)
      << "the moment list ends right of the couple";
  probe::save_shot("diagrams_view.png");
  constexpr int16_t m = base + 80;
  expect_labels({{0, "36.7", +1},
                 {600, "-23.3", -1},
                 {400, "-3.3", -1},
                 {500, "-3.3", -1},
                 {501, "-23.3", -1, false},
                 {600, "40.0", -1, true, m},
                 {400, "66.7", -1, true, m},
                 {500, "63.3", -1, true, m}});
}

}  // namespace
