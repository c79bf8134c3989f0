// The figure's layout read as a reader would judge it: no label over
// another, over a curve, an axis or the beam; every text at least 8 points
// on the A5 page; every section's value and every reaction written; a task
// shows no answer. A table of beams covers the program's two kinds and the
// general ones (overhangs, a clamp at the right, linear loads, several
// loads of a kind), jumps at every kind of section, signs changing, loads
// at the ends, and extreme proportions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "analysis/model_variants.h"
#include "analysis/problem_variants.h"
#include "control/figure_files.h"
#include "drawing/figure_layout.h"
#include "drawing/figure_space.h"
#include "drawing/figure_words.h"

namespace {

using analysis::BeamProblem;
using analysis::Language;
using drawing::FigureLayout;
using drawing::FigurePart;

using analysis::Supports;

struct Beam {
  const char* name;
  analysis::BeamModel model;
};

// The program's own kind of problem, as the general model holds it.
analysis::BeamModel beam(int16_t type, float length, int16_t p, float xp, int16_t q, float a,
                         float b, int16_t m, float xm) {
  // The braces fill the problem by position, so the arguments must stay in this order: type,
  // length, P and its place, q with its start and end, M and its place. The row (1, 6, 20, 5, 10,
  // 0, 4, 40, 6) thus reads as a 6 m cantilever with 20 kN at 5 m, 10 kN/m from 0 to 4 m and a
  // couple of 40 kN·m at 6 m.
  return analysis::model_of_problem({type, length, p, xp, q, a, b, m, xm});
}

// Builds a model the program's own problem cannot hold. A force or couple is written {value,
// place}, and a load {start, end, value at start, value at end}, so {0, 3, 20, 0} falls from 20
// kN/m to nothing over the first 3 m. The clamped row passes 0 for both pin and roller.
analysis::BeamModel general(double length, Supports supports, double pin, double roller,
                            std::vector<analysis::PointForce> forces,
                            std::vector<analysis::PointCouple> couples,
                            std::vector<analysis::LinearLoad> loads) {
  return {length, supports, pin, roller, std::move(forces), std::move(couples), std::move(loads)};
}

// The first two rows are also fetched by index, as beams[0] and beams[1], by tests that expect
// exact numbers from them, so they must keep their places and values. New beams belong at the end,
// where the loops pick them up. The name goes into failure messages and should tell the rows
// apart.
const Beam beams[] = {
    {"default cantilever", beam(1, 6, 20, 5, 10, 0, 4, 40, 6)},
    {"default simply supported", beam(2, 6, 20, 5, 10, 0, 4, 40, 6)},
    {"variant 7 of seed 2024, loads upward", beam(2, 7, -20, 6, -40, 3, 6.5f, 45, 4)},
    {"couple inside the load, force near the end", beam(2, 8, 30, 7, 10, 0, 5, -20, 2)},
    {"cantilever, force at the free end", beam(1, 3, 10, 3, 0, 0, 0, 0, 0)},
    {"uniform load over the span", beam(2, 6, 0, 0, 10, 0, 6, 0, 0)},
    {"force on a support", beam(2, 5, 50, 0, 0, 0, 0, 0, 0)},
    {"no loads at all", beam(2, 4, 0, 0, 0, 0, 0, 0, 0)},
    {"couple alone mid-span", beam(2, 4, 0, 0, 0, 0, 0, 40, 2)},
    {"loads crowded at one point", beam(1, 10, -50, 5, 50, 4.5f, 5.5f, -50, 5)},
    {"short beam of decimals", beam(2, 0.6f, 20, 0.5f, 100, 0, 0.2f, 0, 0)},
    {"long beam, largest loads", beam(1, 100, 32767, 1, -32768, 50, 100, 32767, 99)},
    {"clamp moment only", beam(1, 2, 0, 0, 0, 0, 0, -30, 1)},
    {"overhang, force at its free end",
     general(8, Supports::pin_and_roller, 0, 6, {{20, 8}}, {}, {{0, 6, 10, 10}})},
    {"overhangs both sides, triangular load",
     general(9, Supports::pin_and_roller, 1.5, 7.5, {{15, 9}}, {}, {{1.5, 7.5, 0, 30}})},
    {"trapezoid, force on the left overhang",
     general(7, Supports::pin_and_roller, 1, 7, {{15, 0}}, {}, {{1, 5, 10, 25}})},
    {"clamp at the right, triangle falling to 0",
     general(5, Supports::clamp_right, 0, 0, {{10, 0}}, {{-20, 2.5}}, {{0, 3, 20, 0}})},
    {"two couples", general(6, Supports::pin_and_roller, 0, 6, {}, {{30, 2}, {-20, 4}}, {})},
    {"linear load changing sign", general(6, Supports::pin_and_roller, 0, 6, {}, {}, {{0, 6, 10, -10}})},
    {"several loads of each kind",
     general(10, Supports::pin_and_roller, 2, 8, {{10, 0}, {-15, 5}, {20, 10}}, {{25, 3}, {-10, 9}},
             {{2, 5, 10, 10}, {5, 8, 0, 20}})},
};

FigureLayout laid_out(const analysis::BeamModel& m, Language language, FigurePart part) {
  return drawing::layout_figure(analysis::analyse_beam_model(m), control::figure_width,
                                control::figure_height, {language, false, part, ""});
}

// Compares whole strings, so a label with another rounding, decimal mark, unit or subscript does
// not count as found.
bool has_label(const FigureLayout& layout, const std::string& text) {
  return std::any_of(layout.labels.begin(), layout.labels.end(),
                     [&](const drawing::FigureLabel& l) { return l.text == text; });
}

// Applies the rules that hold for any figure, whatever its beam. It must return void because
// ASSERT_EQ leaves the function on failure; that ends the check of this figure alone, and the
// caller's loops go on to the next.
void expect_readable(const FigureLayout& layout, const std::string& what) {
  for (const std::string& text : layout.unplaced) ADD_FAILURE() << what << ": no place for '" << text << "'";
  // The loop below reads a label's box and its drawn text by the same index, so the two lists must
  // be equally long before it starts. A text drawn without a label would otherwise escape the
  // overlap checks.
  ASSERT_EQ(layout.labels.size(), layout.picture.texts.size()) << what;
  const drawing::FigureBox page{0, 0, layout.picture.width, layout.picture.height};
  for (std::size_t i = 0; i < layout.labels.size(); ++i) {
    const drawing::FigureLabel& a = layout.labels[i];
    EXPECT_GE(layout.picture.texts[i].size, 8.0) << what << ": " << a.text;
    // The far edges are compared with the page's width and height directly, which is right because
    // the page box starts at 0, 0.
    EXPECT_TRUE(a.box.x >= page.x && a.box.y >= page.y &&
                a.box.x + a.box.width <= page.width && a.box.y + a.box.height <= page.height)
        << what << ": " << a.text << " leaves the page";
    // Starting at i + 1 takes each pair once and never sets a label against itself: four labels
    // give six comparisons.
    for (std::size_t j = i + 1; j < layout.labels.size(); ++j)
      EXPECT_FALSE(drawing::boxes_overlap(a.box, layout.labels[j].box))
          << what << ": '" << a.text << "' over '" << layout.labels[j].text << "'";
    for (const drawing::FigureLine& line : layout.lines)
      EXPECT_FALSE(drawing::line_crosses_box(line, a.box))
          << what << ": a line crosses '" << a.text << "'";
  }
}

// Two languages and two parts make four figures of each beam. They are laid out separately because
// words and decimal marks differ in Russian and English, and a task leaves out the answer's
// labels, so room found in one figure proves nothing for another.
TEST(FigureLayout, NoLabelOverlapsAnotherOrALineAndEveryTextIsPrintSized) {
  for (const Beam& b : beams)
    for (const Language language : {Language::russian, Language::english})
      for (const FigurePart part : {FigurePart::answer, FigurePart::task})
        expect_readable(laid_out(b.model, language, part),
                        std::string(b.name) + (part == FigurePart::task ? " (task)" : "") +
                            (language == Language::russian ? " ru" : " en"));
}

// Takes a beam already analysed, so that results from both analysers can be passed in and the
// analysis runs once for the four figures made from it.
void expect_every_label(const analysis::ExactBeam& beam, const std::string& what) {
  for (const Language language : {Language::russian, Language::english})
    for (const FigurePart part : {FigurePart::answer, FigurePart::task})
      expect_readable(drawing::layout_figure(beam, control::figure_width, control::figure_height,
                                             {language, false, part, ""}),
                      what);
}

// Every class variant a teacher prints gets every label, in both languages:
// the program's own problems as the analyser answers them, and the
// overhanging and general beams.
TEST(FigureLayout, ClassVariantsPlaceEveryLabel) {
  // The seeds are fixed and the failure message gives the seed with a variant number counted from
  // 1, so a failing beam can be generated again. Each seed asks for 150 problems and twice 150
  // general models, 450 beams or 1800 figures.
  for (const uint64_t seed : {17u, 2024u}) {
    const std::vector<BeamProblem> problems =
        analysis::problem_variants({seed, analysis::VariantTypes::mixed}, 150);
    for (std::size_t k = 0; k < problems.size(); ++k)
      expect_every_label(analysis::analyse_exact_beam(problems[k]),
                         "seed " + std::to_string(seed) + " variant " + std::to_string(k + 1));
    for (const auto types : {analysis::VariantTypes::overhangs, analysis::VariantTypes::general}) {
      const std::vector<analysis::BeamModel> models = analysis::model_variants({seed, types}, 150);
      for (std::size_t k = 0; k < models.size(); ++k)
        expect_every_label(analysis::analyse_beam_model(models[k]),
                           "seed " + std::to_string(seed) + " general variant " +
                               std::to_string(k + 1) + " of " +
                               (types == analysis::VariantTypes::general ? "general" : "overhang"));
    }
  }
}

TEST(FigureLayout, AnswerWritesEveryNonZeroSectionValueAndEveryReaction) {
  for (const Beam& b : beams) {
    const analysis::ExactBeam exact = analysis::analyse_beam_model(b.model);
    // The default options have to give the answer figure in English, since the numbers looked up
    // below are formatted in English.
    const FigureLayout layout =
        drawing::layout_figure(exact, control::figure_width, control::figure_height, {});
    for (const analysis::Section& s : exact.sections) {
      // Both sides of a section are looked up because a force makes the shear jump there and a
      // couple the moment; the value on one side does not stand for the other.
      for (const std::optional<double>& v :
           {s.shear_left_kn, s.shear_right_kn, s.moment_left_knm, s.moment_right_knm}) {
        // An absent value becomes 0 here just so that it can be formatted; the test of v below
        // then skips it. Zero is judged on the formatted text, so a value that rounds to zero
        // needs no label either.
        const std::string text = drawing::figure_number(v.value_or(0), Language::english);
        if (v && text != "0" && text != "-0") {
          EXPECT_TRUE(has_label(layout, text)) << b.name << ": x = " << s.x_m << ", " << text;
        }
      }
    }
    for (std::size_t i = 0; i < exact.reactions.size(); ++i) {
      const double force = exact.reactions[i].force_kn;
      if (drawing::figure_number(force, Language::english) == "0") continue;
      // The first reaction is expected under the name A and a later one under B. The label gives
      // the size without a sign, so a reaction of -23.333 kN at B is looked up as "R_B = 23.333
      // kN".
      const std::string text = std::string("R_") + (i == 0 ? "A" : "B") + " = " +
                               drawing::figure_number(std::fabs(force), Language::english) +
                               " kN";
      EXPECT_TRUE(has_label(layout, text)) << b.name << ": " << text;
    }
  }
}

// A linear load is named by its two end values; one that changes sign keeps
// both signs, for the picture shows it pressing down, then pulling up.
TEST(FigureLayout, LinearLoadsAreLabelledWithBothEndValues) {
  struct Case {
    double start, end;
    const char* label;
  };
  // The load from -25 to -10 acts one way along its whole length and is written by its sizes,
  // 25…10. The load from 10 to -10 turns over at mid-length, so its minus stays. A zero end, as in
  // 0…30, is no change of sign.
  for (const Case& c : {Case{0, 30, "q₁ = 0…30 kN/m"}, Case{-25, -10, "q₁ = 25…10 kN/m"},
                        Case{10, -10, "q₁ = 10…-10 kN/m"}}) {
    const FigureLayout layout = laid_out(
        general(6, Supports::pin_and_roller, 0, 6, {}, {}, {{1, 5, c.start, c.end}}),
        Language::english, FigurePart::task);
    EXPECT_TRUE(has_label(layout, c.label)) << c.label;
  }
}

// A general beam's loads carry the worked solution's names: numbered in the
// order given, whatever their places; the program's own problem keeps the
// textbook's P, q and M₀.
TEST(FigureLayout, LoadsAreNamedAsTheWorkedSolutionNamesThem) {
  // The forces are given against their order along the beam: 10 kN at 5 m first, then 20 kN at 1
  // m. Numbering from left to right would make P₁ the 20 kN force and fail here.
  const FigureLayout general_beam =
      laid_out(general(6, Supports::pin_and_roller, 0, 6, {{10, 5}, {20, 1}}, {{15, 3}}, {}),
               Language::english, FigurePart::task);
  for (const char* label : {"P₁ = 10 kN", "P₂ = 20 kN", "M₁ = 15 kN·m"})
    EXPECT_TRUE(has_label(general_beam, label)) << label;
}

TEST(FigureLayout, TaskShowsTheLoadsButNoReactionsOrDiagrams) {
  // The expected labels rest on the default values of BeamProblem; changing those defaults means
  // changing the four texts below.
  const FigureLayout task = drawing::layout_figure(
      analysis::analyse_exact_beam(analysis::BeamProblem{}), control::figure_width,
      control::figure_height, {Language::english, false, FigurePart::task, ""});
  EXPECT_TRUE(has_label(task, "P = 20 kN"));
  EXPECT_TRUE(has_label(task, "q = 10 kN/m"));
  EXPECT_TRUE(has_label(task, "M₀ = 40 kN·m"));
  EXPECT_TRUE(has_label(task, "L = 6 m"));
  for (const drawing::FigureLabel& l : task.labels) {
    // The underscore marks a reaction's name, such as R_A or M_A. The applied couple M₀ is spelt
    // with a subscript digit instead, so it passes.
    EXPECT_FALSE(l.text.starts_with("R_") || l.text.starts_with("M_")) << l.text;
    // Page y grows downwards, so y + height is a box's lower edge. No label may reach below the
    // free body, where an answer has its diagrams.
    EXPECT_LE(l.box.y + l.box.height, task.free_body.y + task.free_body.height) << l.text;
  }
  EXPECT_EQ(task.shear.height, 0);
}

TEST(FigureLayout, MarksTheVertexTheDangerousSectionAndTheSignConvention) {
  // Moments about the right support give R_A = (20·1 + 40·4 + 40) / 6 = 36.667 kN. The shear falls
  // by 10 kN per metre, so it is zero at x = 3.667 m, inside the load's 4 m, and the moment there
  // is 36.667² / 20 = 67.222 kN·m.
  const FigureLayout ru = laid_out(beams[1].model, Language::russian, FigurePart::answer);
  EXPECT_TRUE(has_label(ru, "x₀ = 3,667 м"));
  EXPECT_TRUE(has_label(ru, "67,222"));
  EXPECT_TRUE(has_label(ru, "Опасное сечение: x = 3,667 м, M = 67,222 кН·м"));
  EXPECT_TRUE(has_label(ru, drawing::figure_words(Language::russian).moment_rule));
  // At the clamp M = 40 − 20·5 − 40·2 = −140 kN·m and the shear is 60 kN. Under the load M = −140
  // + 60x − 5x², which is zero at x = 6 − √8 = 3.172 m.
  const FigureLayout cantilever = laid_out(beams[0].model, Language::english, FigurePart::answer);
  EXPECT_TRUE(has_label(cantilever, "Dangerous section: x = 0 m, M = -140 kN·m; M = 0 at x = 3.172 m"));
  EXPECT_TRUE(has_label(cantilever, "M_A = 140 kN·m"));
  // One sign in each area: Q is positive on 0 < x < 5, M negative then positive.
  EXPECT_EQ(std::count_if(cantilever.labels.begin(), cantilever.labels.end(),
                          [](const drawing::FigureLabel& l) { return l.text == "+"; }),
            2);
  // The area's mark is the minus sign character, not the hyphen that negative numbers such as -140
  // are written with.
  EXPECT_EQ(std::count_if(cantilever.labels.begin(), cantilever.labels.end(),
                          [](const drawing::FigureLabel& l) { return l.text == "−"; }),
            1);
}

TEST(FigureLayout, DiagramsShareTheFreeBodysXScale) {
  const FigureLayout layout = laid_out(beams[1].model, Language::english, FigurePart::answer);
  // The span's dimension line and both axes end at the same x.
  std::vector<double> right_ends;
  // Exact comparison of doubles is meant: a line counts if it is perfectly horizontal and starts
  // at x0 itself.
  for (const drawing::FigureLine& line : layout.lines)
    if (line.from.y == line.to.y && line.from.x == layout.x0) right_ends.push_back(line.to.x);
  // Without this the loop below could pass with nothing to compare.
  ASSERT_GE(right_ends.size(), 3u);
  // Shorter lines may also start at x0. The limit of 5.5 m sets them aside and keeps those meant
  // to run the full 6 m of this beam.
  for (const double x : right_ends)
    if (x > layout.x0 + 5.5 * layout.metre) {
      EXPECT_NEAR(x, layout.x0 + 6 * layout.metre, 1e-9);
    }
  // The strict comparisons also demand a gap between the three areas, stacked from top to bottom
  // as free body, shear, moment.
  EXPECT_LT(layout.free_body.y + layout.free_body.height, layout.shear.y);
  EXPECT_LT(layout.shear.y + layout.shear.height, layout.moment.y);
}

}  // namespace
