// The worked solution as a student reads it: the reactions, the segment
// formulas and the extremum of the default problem in both languages, the
// clamp of the cantilever; every line fits the text screen and code page
// 866. Then the number format and the line breaking it is written with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/exact_text.h"
#include "analysis/worked_solution.h"
#include "platform/cp866.h"

namespace {

using analysis::BeamProblem;
using analysis::Language;
using Lines = std::vector<std::string>;

// Runs the same two steps for each test, the exact analysis and then its text, so a wrong line may
// come from either.
Lines solve(BeamProblem p, Language language) {
  return analysis::worked_solution(analysis::analyse_exact_beam(p), language);
}

// The other fields keep their defaults, on which the expected numbers below rest: L = 6 m, P = 20
// kN at 5 m, 10 kN/m from 0 to 4 m (40 kN acting at 2 m) and a couple of 40 kN·m at 6 m.
BeamProblem default_of_type(int16_t type) {
  BeamProblem p;
  p.beam_type = type;
  return p;
}

// The whole line must match, including the two leading spaces of the indented ones.
bool has_line(const Lines& lines, const std::string& wanted) {
  for (const std::string& line : lines)
    if (line == wanted) return true;
  return false;
}

// All the parts must stand in one and the same line, in whatever order. This suits lines whose
// remaining wording or wrapping a test does not want to fix.
bool has_line_with(const Lines& lines, const std::vector<std::string>& parts) {
  for (const std::string& line : lines) {
    bool all = true;
    for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
    if (all) return true;
  }
  return false;
}

// Feeds SCOPED_TRACE, so that a failed expectation prints the whole solution beside it.
std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(WorkedSolution, DefaultSimplySupportedInEnglish) {
  const Lines lines = solve(default_of_type(analysis::simply_supported), Language::english);
  SCOPED_TRACE(joined(lines));
  EXPECT_TRUE(has_line(lines, "ΣX = 0: no load acts along the beam, so H_A = 0."));
  EXPECT_TRUE(has_line(lines, "  R_B·6 - 20·5 - 40·2 + 40 = 0"));
  // Moments about A: 100 + 80 - 40 = 140, divided by the span of 6 m.
  EXPECT_TRUE(has_line(lines, "  R_B = (20·5 + 40·2 - 40) / 6 = 140 / 6 = 23.333 kN"));
  EXPECT_TRUE(has_line(lines, "  R_A = 20 + 40 - 23.333 = 36.667 kN"));
  // Built from rounded reactions, the check does not give 0 exactly.
  EXPECT_TRUE(has_line(lines, "  -36.667·6 + 20·(6 - 5) + 40·(6 - 2) + 40 ≈ 0"));
  EXPECT_TRUE(has_line(lines, "Answer: R_A = 36.667 kN, upward; R_B = 23.333 kN, upward."));
  EXPECT_TRUE(has_line(lines, "  Q(x) = 36.667 - 10·x"));
  EXPECT_TRUE(has_line(lines, "  M(x) = 36.667·x - 10·x^2/2 = 36.667·x - 5·x^2"));
  // The constant collects 40·2 + 20·5 = 180 and the slope 36.667 - 40 - 20 = -23.333.
  EXPECT_TRUE(has_line(lines, "  M(x) = 36.667·x - 40·(x - 2) - 20·(x - 5) = 180 - 23.333·x"));
  // The place x = 5 m is printed twice, as the end of one segment and the start of the next. Q
  // drops by the force of 20 kN between them while M stays the same.
  EXPECT_TRUE(has_line(lines, "  at x = 5 m: Q = -3.333 kN, M = 63.333 kN·m"));
  EXPECT_TRUE(has_line(lines, "  at x = 5 m: Q = -23.333 kN, M = 63.333 kN·m"));
  EXPECT_TRUE(has_line(lines, "  Q changes sign: Q(x0) = 36.667 - 10·x0 = 0, x0 = 36.667 / 10 = 3.667 m"));
  // The sign is ≈ because the printed factors give about 67.223, whereas the unrounded reaction
  // gives 67.222.
  EXPECT_TRUE(has_line(lines,
                       "  M(x0) = 36.667·3.667 - 5·3.667^2 ≈ 67.222 kN·m, the vertex of the parabola"));
  EXPECT_TRUE(has_line_with(lines, {"largest |M| = 67.222 kN·m: M = 67.222 kN·m at x = 3.667 m"}));
  EXPECT_TRUE(has_line(lines, "  largest |Q| = 36.667 kN: Q = 36.667 kN just right of x = 0 m"));
  EXPECT_TRUE(has_line(lines, "4. Checking the diagrams"));
  EXPECT_TRUE(has_line_with(lines, {"Under the force P = 20 kN at x = 5 m Q jumps from -3.333 to",
                                    "-23.333 kN"}));
  // Checked at the middle of the segment from 0 to 4 m: 36.667 - 10·2 = 16.667.
  EXPECT_TRUE(has_line(lines, "  Segment 1: dM/dx = 36.667 - 10·x = Q(x); at x = 2 m both are 16.667 kN."));
}

TEST(WorkedSolution, DefaultSimplySupportedInRussian) {
  const Lines lines = solve(default_of_type(analysis::simply_supported), Language::russian);
  SCOPED_TRACE(joined(lines));
  // The digits are those of the English solution; the decimal comma and the unit change with the
  // language.
  EXPECT_TRUE(has_line(lines, "  R_B = (20·5 + 40·2 - 40) / 6 = 140 / 6 = 23,333 кН"));
  EXPECT_TRUE(has_line(lines, "  R_A = 20 + 40 - 23,333 = 36,667 кН"));
  EXPECT_TRUE(has_line(lines, "ΣY = 0 (вверх — плюс):"));
  EXPECT_TRUE(has_line(lines, "Ответ: R_A = 36,667 кН, вверх; R_B = 23,333 кН, вверх."));
  EXPECT_TRUE(has_line(lines, "  M(x0) = 36,667·3,667 - 5·3,667^2 ≈ 67,222 кН·м — вершина параболы"));
  EXPECT_TRUE(has_line_with(lines, {"наибольший |M| = 67,222 кН·м: M = 67,222 кН·м при x = 3,667 м"}));
  EXPECT_TRUE(has_line(lines, "4. Проверка эпюр"));
  EXPECT_TRUE(has_line_with(lines, {"Поперечная сила Q", "по часовой стрелке"}));
}

TEST(WorkedSolution, CantileverClampMoment) {
  const Lines en = solve(default_of_type(analysis::cantilever), Language::english);
  SCOPED_TRACE(joined(en));
  EXPECT_TRUE(has_line(en, "  R_A = 20 + 40 = 60 kN"));
  EXPECT_TRUE(has_line(en, "  M_A - 20·5 - 40·2 + 40 = 0"));
  EXPECT_TRUE(has_line(en, "  M_A = 20·5 + 40·2 - 40 = 140 kN·m"));
  // Here the reactions are whole numbers and the sum 140 - 360 + 20 + 160 + 40 is exactly 0, so
  // the line ends in "= 0" and not in "≈ 0".
  EXPECT_TRUE(has_line(en, "  140 - 60·6 + 20·(6 - 5) + 40·(6 - 2) + 40 = 0"));
  EXPECT_TRUE(has_line(en, "Answer: R_A = 60 kN, upward; M_A = 140 kN·m, counter-clockwise."));
  // A counter-clockwise clamp moment of 140 enters the bending moment with a minus, so M starts at
  // -140 at x = 0.
  EXPECT_TRUE(has_line(en, "  M(x) = -140 + 60·x - 10·x^2/2 = -140 + 60·x - 5·x^2"));
  EXPECT_TRUE(has_line(en, "  at x = 0 m: Q = 60 kN, M = -140 kN·m"));
  // -140 + 60·x - 5·x^2 = 0 has the roots 6 - √8 = 3.172 and 6 + √8 = 8.828; the second lies
  // beyond the beam.
  EXPECT_TRUE(has_line(en, "  M = 0 inside the span (contraflexure) at x = 3.172 m"));
  const Lines ru = solve(default_of_type(analysis::cantilever), Language::russian);
  EXPECT_TRUE(has_line(ru, "Ответ: R_A = 60 кН, вверх; M_A = 140 кН·м, против часовой стрелки."));
  EXPECT_TRUE(has_line(ru, "  нулевая точка эпюры M: x = 3,172 м"));
}

// Negative loads fold their signs into the operators; the equations keep
// the assumed direction's sign, the answer gives the magnitude and the real
// direction, never both a minus and a direction word.
TEST(WorkedSolution, SignsFoldIntoTheOperators) {
  const Lines lines = solve({analysis::cantilever, 6, -20, 5, 0, 0, 0, 0, 0}, Language::english);
  SCOPED_TRACE(joined(lines));
  EXPECT_TRUE(has_line(lines, "  R_A + 20 = 0"));
  EXPECT_TRUE(has_line(lines, "  R_A = -20 kN"));
  EXPECT_TRUE(has_line(lines, "  M_A = -20·5 = -100 kN·m"));
  EXPECT_TRUE(has_line(lines, "Answer: R_A = 20 kN, downward; M_A = 100 kN·m, clockwise."));
  // M(x) is -M_A + R_A·x with M_A = -100 and R_A = -20; it reaches 0 at x = 5 m, under the force.
  EXPECT_TRUE(has_line(lines, "  M(x) = 100 - 20·x"));
  for (const std::string& line : lines) EXPECT_EQ(line.find("-20 kN, downward"), std::string::npos);
}

// A lone number is divided once, not written again as "(-30) / 6 = -30 / 6".
TEST(WorkedSolution, NoLineSaysTheSameTwice) {
  const Lines lines =
      solve({analysis::simply_supported, 6, 0, 0, 0, 0, 0, 30, 2}, Language::english);
  SCOPED_TRACE(joined(lines));
  // The couple of 30 kN·m is the only load, so the reactions form a pair: 30 / 6 = 5 kN, down at B
  // and up at A.
  EXPECT_TRUE(has_line(lines, "  R_B = -30 / 6 = -5 kN"));
  EXPECT_TRUE(has_line(lines, "Answer: R_A = 5 kN, upward; R_B = 5 kN, downward."));
  const Lines none = solve({analysis::simply_supported, 6, 0, 0, 0, 0, 0, 0, 0}, Language::english);
  EXPECT_TRUE(has_line(none, "No loads: Q = 0 and M = 0 along the whole beam, and the reactions are 0."));
  // An unloaded beam gets the one statement and no derivation of reactions that are all zero.
  EXPECT_FALSE(has_line_with(none, {"R_A ="}));
}

// The faults a lecturer found, each with its very problem.
TEST(WorkedSolution, ACoupleAtTheQZeroPointGivesEachSegmentItsOwnVertex) {
  // The load of 40 kN acts at 2 m, so R_B = (80 - 40) / 4 = 10 kN and R_A = 30 kN. Q = 30 - 10·x
  // is then zero at x = 3 m, just where the couple acts, and M falls there from 45 to 5 kN·m.
  const Lines lines =
      solve({analysis::simply_supported, 4, 0, 0, 10, 0, 4, 40, 3}, Language::english);
  SCOPED_TRACE(joined(lines));
  const auto second = std::find(lines.begin(), lines.end(), "Segment 2: 3 < x < 4 m, under the distributed load");
  // The heading splits the text into the two segments. Were it not found, the first part would
  // hold every line and the second none.
  ASSERT_NE(second, lines.end());
  EXPECT_TRUE(has_line(Lines(lines.begin(), second), "  Q = 0 at x = 3 m: M = 45 kN·m, the vertex of the parabola"));
  const Lines after(second, lines.end());
  EXPECT_TRUE(has_line(after, "  Q = 0 at x = 3 m: M = 5 kN·m, the vertex of the parabola"));
  EXPECT_FALSE(has_line_with(after, {"Q = 0 at x = 3 m: M = 45"}));
  EXPECT_TRUE(has_line(lines, "  vertex of the parabola: M = 45 kN·m just left of x = 3 m"));
  EXPECT_TRUE(has_line(lines, "  vertex of the parabola: M = 5 kN·m just right of x = 3 m"));
}

TEST(WorkedSolution, AQZeroAtALoadEndTypedWithDecimalsIsFound) {
  // Both reactions are 20 kN, so Q = 20 - 100·x reaches zero at 0.2 m, exactly where the load
  // ends. As 0.2 and 0.6 have no exact float, the computed zero can miss that end by a tiny amount
  // and must still be recognised.
  const Lines ends =
      solve({analysis::simply_supported, 0.6f, 20, 0.5f, 100, 0, 0.2f, 0, 0}, Language::english);
  SCOPED_TRACE(joined(ends));
  EXPECT_TRUE(has_line(ends, "  Q = 0 at x = 0.2 m: M = 2 kN·m, the vertex of the parabola"));
  EXPECT_FALSE(has_line_with(ends, {"no extremum"}));
  // The mirror case, with the zero at the load's start. Moments about A give R_B = (24 + 6 + 15) /
  // 0.9 = 50 kN, which carries everything, so R_A = 0 and Q stays 0 up to 0.1 m. The couple of -15
  // then lifts M from 0 to 15 kN·m there.
  const Lines starts = solve({analysis::simply_supported, 0.9f, 30, 0.8f, 50, 0.1f, 0.5f, -15, 0.1f},
                             Language::english);
  SCOPED_TRACE(joined(starts));
  EXPECT_TRUE(has_line(starts, "Answer: R_A = 0 kN; R_B = 50 kN, upward."));
  EXPECT_TRUE(has_line(starts, "  Q = 0 along the whole segment: pure bending, M = 0 kN·m constant"));
  EXPECT_TRUE(has_line(starts, "  Q = 0 at x = 0.1 m: M = 15 kN·m, the vertex of the parabola"));
}

TEST(WorkedSolution, ExtremesAreNeverDeniedWhereTheTableShowsThem) {
  // Each reaction is (20 + 5·6) / 2 = 25 kN. Q arrives at the force with 25 - 15 = 10 and leaves
  // with -10, so it is never equal to 0, yet M has its peak of 75 - 22.5 = 52.5 there.
  const Lines peak =
      solve({analysis::simply_supported, 6, 20, 3, 5, 0, 6, 0, 0}, Language::russian);
  SCOPED_TRACE(joined(peak));
  EXPECT_FALSE(has_line_with(peak, {"экстремумов M"}));
  EXPECT_TRUE(has_line(peak, "  излом под силой (Q меняет знак): M = 52,5 кН·м при x = 3 м"));
  EXPECT_TRUE(has_line_with(peak, {"Q меняет знак под силой при x = 3 м (с 10 на -10 кН)",
                                   "M = 52,5 кН·м —"}));
  // +25 kN right of A and -25 kN left of B: both places.
  EXPECT_TRUE(has_line_with(peak, {"наибольшая |Q| = 25 кН: Q = 25 кН справа от x = 0 м;"}));
  EXPECT_TRUE(has_line_with(peak, {"Q = -25 кН слева от"}));
  const Lines cantilever = solve(default_of_type(analysis::cantilever), Language::english);
  // Beyond the force Q = 60 - 40 - 20 = 0 as far as the couple at the free end, so M stays at 40
  // along that stretch and a denial of extremes would be wrong.
  EXPECT_FALSE(has_line_with(cantilever, {"no extremum"}));
  EXPECT_TRUE(has_line(cantilever, "  pure bending for 5 < x < 6 m: M = 40 kN·m"));
  EXPECT_TRUE(has_line(cantilever, "  Q = 0 along the whole segment: pure bending, M = 40 kN·m constant"));
}

// The symbols the Russian text screen shows through stand-ins.
bool on_screen_or_stood_in(const std::string& line) {
  std::string rest = line;
  // Each symbol takes two or three bytes in UTF-8, so the whole byte sequence is replaced. The
  // dash put in contains none of the symbols, so searching again from the start comes to an end.
  for (const char* symbol : {"Σ", "≈", "—"})
    for (size_t at = rest.find(symbol); at != std::string::npos; at = rest.find(symbol))
      rest.replace(at, std::string(symbol).size(), "-");
  // The conversion yields a value only if the rest of the line can be written in the code page, so
  // one unsupported character fails the line.
  return platform::cp866_from_utf8(rest).has_value();
}

TEST(WorkedSolution, FitsTheTextScreenInCodePage866) {
  // Besides the defaults: one load alone, a distributed load of zero length (3 to 3 m), no loads
  // at all, and the extreme values of the 16-bit loads.
  const std::vector<BeamProblem> problems = {
      default_of_type(analysis::simply_supported),
      default_of_type(analysis::cantilever),
      {analysis::simply_supported, 6, 0, 0, 10, 0, 6, 0, 0},
      {analysis::simply_supported, 6, 20, 3, 10, 3, 3, 0, 1},
      {analysis::cantilever, 6, 0, 0, 0, 0, 0, 0, 0},
      // Wide numbers everywhere: the equations must wrap, not overflow.
      {analysis::simply_supported, 9999.99f, -32768, 1234.56f, 32767, 0.01f, 9999.98f, -32768,
       4321.09f},
      {analysis::cantilever, 9999.99f, -32768, 1234.56f, 32767, 0.01f, 9999.98f, -32768, 4321.09f},
  };
  for (const BeamProblem& p : problems) {
    for (Language language : {Language::russian, Language::english}) {
      for (const std::string& line : solve(p, language)) {
        // The width is counted in columns, not bytes; a byte count would make the Cyrillic lines
        // look too long.
        EXPECT_LE(analysis::text_columns(line), analysis::worked_solution_width) << line;
        EXPECT_TRUE(on_screen_or_stood_in(line)) << line;
      }
    }
  }
}

// A short beam keeps its digits: L = 0.0001 m is not "L = 0 m".
TEST(WorkedSolution, AShortBeamKeepsItsDigits) {
  // Three decimals would print both the span and the place of the force as 0, so places need more
  // digits than forces and moments.
  const Lines lines =
      solve({analysis::simply_supported, 0.0001f, 20, 0.00005f, 0, 0, 0, 0, 0}, Language::english);
  SCOPED_TRACE(joined(lines));
  EXPECT_TRUE(has_line_with(lines, {"span L = 0.0001 m"}));
  EXPECT_TRUE(has_line(lines, "  force P = 20 kN at x = 0.00005 m"));
}

TEST(WorkedSolution, LengthNotAboveZeroSaysSo) {
  BeamProblem p;
  p.length_m = 0;
  const Lines lines = solve(p, Language::english);
  // Asserted because the second line is read next; with fewer lines that would run past the end of
  // the vector.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("above 0"), std::string::npos);
}

TEST(ExactText, ValueText) {
  // Values that round to zero lose their minus, so -0.0001 and -0.0 both print "0". The ties such
  // as 7.0625 are exact in binary, so they test the rounding rule itself: rounding half to even
  // would give 7.062. Negative values round by magnitude, to -7.063.
  const struct {
    double value;
    const char* text;
  } cases[] = {{110.0 / 3, "36.667"}, {30, "30"},     {-140, "-140"},
               {2.5, "2.5"},          {-0.0001, "0"}, {-0.0, "0"},
               {0.0005, "0.001"},     {1e-300, "0"},  {-70.0 / 3, "-23.333"},
               {123456.7, "123456.7"}, {7.0625, "7.063"}, {-7.0625, "-7.063"},
               {0.0625, "0.063"},     {2.5625, "2.563"}};  // ties half up, as taught
  for (const auto& c : cases) EXPECT_EQ(analysis::value_text(c.value), c.text) << c.value;
  EXPECT_EQ(analysis::value_text(110.0 / 3, Language::russian), "36,667");
  EXPECT_EQ(analysis::place_text(0.0001), "0.0001");
  EXPECT_EQ(analysis::place_text(0.00125), "0.00125");
  EXPECT_EQ(analysis::place_text(0.5), "0.5");
  EXPECT_EQ(analysis::place_text(0.0001, Language::russian), "0,0001");
  // 2.5 loses nothing when printed, whereas 110 / 3 is cut to 36.667.
  EXPECT_TRUE(analysis::printed_exactly(2.5));
  EXPECT_FALSE(analysis::printed_exactly(110.0 / 3));
}

TEST(ExactText, WrapBreaksAtSpacesAndIndentsTheRest) {
  // The next word would bring the line to 15 columns, over the limit of 12. The continuation is
  // indented by the line's own two spaces plus four.
  EXPECT_EQ(analysis::wrap_line("  a bb ccc dddd", 12), (Lines{"  a bb ccc", "      dddd"}));
  // A word wider than the line is cut; the indent never passes half a line.
  EXPECT_EQ(analysis::wrap_line("abcdefghij", 8), (Lines{"abcdefgh", "    ij"}));
  // With a width of 4 the usual indent of four would leave no room for text, so it is capped at
  // two and each further line takes two letters.
  EXPECT_EQ(analysis::wrap_line("abcdefghij", 4), (Lines{"abcd", "  ef", "  gh", "  ij"}));
  EXPECT_EQ(analysis::wrap_line("short", 78), (Lines{"short"}));
  // Cyrillic letters are one column each, though two bytes.
  EXPECT_EQ(analysis::wrap_line("при x = 0 м", 11), (Lines{"при x = 0 м"}));
  // Never between a number and its unit, nor beside "=".
  EXPECT_EQ(analysis::wrap_line("a = 7.5 m long", 9), (Lines{"a = 7.5 m", "    long"}));
  // The comma stays with the unit and counts as a column: "при x = 0 м," is exactly 12 wide and
  // still fits.
  EXPECT_EQ(analysis::wrap_line("при x = 0 м, дальше", 12), (Lines{"при x = 0 м,", "    дальше"}));
}

}  // namespace
