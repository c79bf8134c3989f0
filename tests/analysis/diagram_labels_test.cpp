// Which special points get a label, and the label's text: the default
// problem's diagrams on both beam types, the 0.1 threshold, the jump rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/beam_analysis.h"
#include "analysis/diagram_labels.h"
#include "widgets/diagram_label_text.h"

namespace {

using analysis::DiagramLabel;
using analysis::BeamProblem;

std::string text_of(const DiagramLabel& label) { return widgets::diagram_label_text(label.shown); }

analysis::SpecialPoints points_of(std::initializer_list<int16_t> indices) {
  analysis::SpecialPoints points;
  for (int16_t k : indices) points.index[points.count++] = k;
  return points;
}

struct Expected {
  int16_t position, index;
  std::string text;
  bool right_aligned;
};

void expect_labels(const std::vector<DiagramLabel>& got, const std::vector<Expected>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].list_position, want[i].position) << i;
    EXPECT_EQ(got[i].index, want[i].index) << i;
    EXPECT_EQ(text_of(got[i]), want[i].text) << i;
    EXPECT_EQ(got[i].right_aligned, want[i].right_aligned) << i;
  }
}

struct Labels {
  std::vector<DiagramLabel> shear, moment;
};

// As the analysis decides them for the diagrams view: Q with jump P, M
// with jump -M0.
Labels label_default_problem(int16_t type) {
  BeamProblem p;
  p.beam_type = type;
  analysis::BeamAnalysis a;
  analysis::analyse_beam(p, 600, a);
  return {a.shear_labels, a.moment_labels};
}

TEST(DiagramLabels, DefaultProblemSimplySupported) {
  const Labels l = label_default_problem(analysis::simply_supported);
  expect_labels(l.shear, {{1, 0, "36.7", true},
                          {2, 600, "-23.3", true},
                          {3, 0, "36.7", true},
                          {4, 400, "-3.3", true},
                          {5, 600, "-23.3", true},
                          {6, 500, "-3.3", true},
                          {7, 501, "-23.3", false}});
  // No label at 0 (the value is 0); 601 lies beyond the last point.
  expect_labels(l.moment, {{2, 600, "40.0", true},
                           {4, 400, "66.7", true},
                           {5, 600, "40.0", true},
                           {6, 500, "63.3", true}});
  EXPECT_LT(l.moment[0].value, 0.0f);  // drawn below the base line with its stored sign
  EXPECT_GT(l.moment[0].shown, 0.0f);
}

TEST(DiagramLabels, DefaultProblemCantilever) {
  const Labels l = label_default_problem(analysis::cantilever);
  // 600 twice and the jump entry 501 have the value 0.
  expect_labels(l.shear, {{1, 0, "60.0", true},
                          {3, 0, "60.0", true},
                          {4, 400, "20.0", true},
                          {6, 500, "20.0", true}});
  expect_labels(l.moment, {{1, 0, "-140.0", true},
                           {2, 600, "40.0", true},
                           {3, 0, "-140.0", true},
                           {4, 400, "20.0", true},
                           {5, 600, "40.0", true},
                           {6, 500, "40.0", true}});
  EXPECT_GT(l.moment[0].value, 0.0f);  // stored positive: drawn above the curve's base
}

TEST(DiagramLabels, ThresholdAndTextForms) {
  struct Case {
    float value;
    const char* text;  // nullptr: no label
  };
  const Case cases[] = {
      {0.1f, ".1"},            // exactly 0.1 as a 32-bit real is labelled
      {0.099999994f, nullptr}, // the float just below is not
      {-0.1f, "-.1"},
      {0.3f, ".3"},            // no leading zero
      {12.25f, "12.3"},
      {1e9f, "*"},             // too wide for 10 characters: no point in the text
      {0.0f, nullptr},
  };
  for (const Case& c : cases) {
    const float values[2] = {c.value, 0.0f};
    const auto got = analysis::decide_diagram_labels(values, 2, points_of({0}), 0.0f, 1);
    if (!c.text) {
      EXPECT_TRUE(got.empty()) << c.value;
      continue;
    }
    ASSERT_EQ(got.size(), 1u) << c.value;
    EXPECT_EQ(text_of(got[0]), c.text) << c.value;
  }
}

// The last entry with a jump shows the point before it less the jump, and
// the moment diagram shows negated numbers.
TEST(DiagramLabels, JumpEntryAndSign) {
  const float values[3] = {5.0f, 5.0f, 2.0f};
  const analysis::SpecialPoints points = points_of({0, 1, 2});
  const auto q = analysis::decide_diagram_labels(values, 3, points, 8.0f, 1);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_FLOAT_EQ(static_cast<float>(q[2].value), -3.0f);  // values_2 - 8
  EXPECT_EQ(text_of(q[2]), "-3.0");
  EXPECT_FALSE(q[2].right_aligned);
  const auto m = analysis::decide_diagram_labels(values, 3, points, 0.0f, -1);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(text_of(m[2]), "-2.0");
  EXPECT_FLOAT_EQ(static_cast<float>(m[2].value), 2.0f);
  EXPECT_TRUE(m[2].right_aligned);  // no jump: labelled like the others
}

// The value right of a jump is worked out in extended precision, like every
// other working value of the plotter: 0.3f + 1000 needs more bits than a float.
TEST(DiagramLabels, JumpValueKeepsExtendedPrecision) {
  const float values[2] = {0.3f, 0.0f};
  const auto q = analysis::decide_diagram_labels(values, 2, points_of({1}), -1000.0f, 1);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].value, analysis::xreal(0.3f) + analysis::xreal(1000.0f));
  EXPECT_EQ(q[0].shown, 1000.3f);
  EXPECT_EQ(text_of(q[0]), "1000.3");
}

}  // namespace
