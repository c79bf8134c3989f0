// The worked solution as a student reads it: the reactions, the segment
// formulas and the extremum of the default problem in both languages, the
// clamp of the cantilever; every line fits the text screen and code page
// 866. Then the number format and the line breaking it is written with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/exact_text.h"
#include "analysis/worked_solution.h"
#include "platform/cp866.h"

namespace {

using analysis::BeamProblem;
using analysis::Language;
using Lines = std::vector<std::string>;

// The text comes from the exact beam analysis and not from the float arrays on a grid, so no grid
// size is needed.
Lines solve(BeamProblem p, Language language) {
  return analysis::worked_solution(analysis::analyse_exact_beam(p), language);
}

BeamProblem default_of_type(int16_t type) {
  BeamProblem p;
  p.beam_type = type;
  return p;
}

// The whole line has to match, with the two spaces of indent in front.
bool has_line(const Lines& lines, const std::string& wanted) {
  for (const std::string& line : lines)
    if (line == wanted) return true;
  return false;
}

// All the parts must stand in one and the same line, in whatever order. It suits lines whose
// numbers matter but whose wording between them may change.
bool has_line_with(const Lines& lines, const std::vector<std::string>& parts) {
  for (const std::string& line : lines) {
    bool all = true;
    for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
    if (all) return true;
  }
  return false;
}

// Passed to SCOPED_TRACE, so a failed expectation prints the whole solution it searched.
std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(WorkedSolution, DefaultSimplySupportedInEnglish) {
  const Lines lines = solve(default_of_type(analysis::simply_supported), Language::english);
  SCOPED_TRACE(joined(lines));
  EXPECT_TRUE(has_line(lines, "  R_B·6 - 20·5 - 40·2 + 40 = 0"));
  EXPECT_TRUE(has_line(lines, "  R_B = (20·5 + 40·2 - 40) / 6 = 140 / 6 = 23.333 kN (upward)"));
  EXPECT_TRUE(has_line(lines, "  R_A = 20 + 40 - 23.333 = 36.667 kN (upward)"));
  // The check takes moments about the other support with unrounded values: -220 + 20 + 160 + 40 =
  // 0.
  EXPECT_TRUE(has_line(lines, "  -36.667·6 + 20·(6 - 5) + 40·(6 - 2) + 40 = 0"));
  EXPECT_TRUE(has_line(lines, "  Q(x) = 36.667 - 10·x"));
  EXPECT_TRUE(has_line(lines, "  M(x) = 36.667·x - 10·x^2/2 = 36.667·x - 5·x^2"));
  EXPECT_TRUE(has_line(lines, "  M(x) = 36.667·x - 40·(x - 2) - 20·(x - 5) = 180 - 23.333·x"));
  // The point x = 5 appears twice, as the end of one segment and the start of the next. Across the
  // 20 kN force Q drops from -3.333 to -23.333 while M stays the same.
  EXPECT_TRUE(has_line(lines, "  at x = 5 m: Q = -3.333 kN, M = 63.333 kN·m"));
  EXPECT_TRUE(has_line(lines, "  at x = 5 m: Q = -23.333 kN, M = 63.333 kN·m"));
  // Q vanishes inside the first segment at 36.667 / 10 = 3.667 m, where M = 134.444 - 67.222 =
  // 67.222. That is more than at either end of the segment, so the extremum can't be found from
  // the end points alone.
  EXPECT_TRUE(has_line_with(lines, {"Q(x) = 0", "3.667 m", "67.222 kN·m"}));
  EXPECT_TRUE(has_line(lines, "  largest |M|: M = 67.222 kN·m at x = 3.667 m"));
  EXPECT_TRUE(has_line(lines, "  largest |Q|: Q = 36.667 kN just right of x = 0 m"));
}

// The numbers are those of the English text; only the words and units change.
TEST(WorkedSolution, DefaultSimplySupportedInRussian) {
  const Lines lines = solve(default_of_type(analysis::simply_supported), Language::russian);
  SCOPED_TRACE(joined(lines));
  EXPECT_TRUE(has_line(lines, "  R_B = (20·5 + 40·2 - 40) / 6 = 140 / 6 = 23.333 кН (вверх)"));
  EXPECT_TRUE(has_line(lines, "  R_A = 20 + 40 - 23.333 = 36.667 кН (вверх)"));
  EXPECT_TRUE(has_line_with(lines, {"Q(x) = 0 при x = 3.667 м", "67.222 кН·м"}));
  EXPECT_TRUE(has_line(lines, "  наибольший |M|: M = 67.222 кН·м при x = 3.667 м"));
  EXPECT_TRUE(has_line_with(lines, {"Поперечная сила Q", "по часовой стрелке"}));
}

// Moments about the clamp give 100 + 80 - 40 = 140, and M(x) starts at -140, the clamp moment with
// its sign turned. The check about the free end is 140 - 360 + 20 + 160 + 40 = 0.
TEST(WorkedSolution, CantileverClampMoment) {
  const Lines en = solve(default_of_type(analysis::cantilever), Language::english);
  SCOPED_TRACE(joined(en));
  EXPECT_TRUE(has_line(en, "  R_A = 20 + 40 = 60 kN (upward)"));
  EXPECT_TRUE(has_line(en, "  M_A - 20·5 - 40·2 + 40 = 0"));
  EXPECT_TRUE(has_line(en, "  M_A = 20·5 + 40·2 - 40 = 140 kN·m (counter-clockwise)"));
  EXPECT_TRUE(has_line(en, "  140 - 60·6 + 20·(6 - 5) + 40·(6 - 2) + 40 = 0"));
  EXPECT_TRUE(has_line(en, "  M(x) = -140 + 60·x - 10·x^2/2 = -140 + 60·x - 5·x^2"));
  EXPECT_TRUE(has_line(en, "  at x = 0 m: Q = 60 kN, M = -140 kN·m"));
  const Lines ru = solve(default_of_type(analysis::cantilever), Language::russian);
  EXPECT_TRUE(has_line(ru, "  M_A = 20·5 + 40·2 - 40 = 140 кН·м (против часовой стрелки)"));
}

// Negative loads fold their signs into the operators; a clockwise clamp
// moment says so.
TEST(WorkedSolution, SignsFoldIntoTheOperators) {
  // Only the force acts, -20 kN at 5 m. Taking it away prints as + 20 and not as - -20, and M(x) =
  // 100 - 20·x reaches 0 at the force.
  const Lines lines = solve({analysis::cantilever, 6, -20, 5, 0, 0, 0, 0, 0}, Language::english);
  SCOPED_TRACE(joined(lines));
  EXPECT_TRUE(has_line(lines, "  R_A + 20 = 0"));
  EXPECT_TRUE(has_line(lines, "  R_A = -20 kN (downward)"));
  EXPECT_TRUE(has_line(lines, "  M_A = -20·5 = -100 kN·m (clockwise)"));
  EXPECT_TRUE(has_line(lines, "  M(x) = 100 - 20·x"));
}

TEST(WorkedSolution, FitsTheTextScreenInCodePage866) {
  // The plain rows cover a load over the whole beam, a load of zero length and a beam with no
  // loads, where parts of the text have nothing to show.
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
        // Width is counted in columns and not bytes, since a Cyrillic letter takes two bytes in
        // UTF-8 but one place on the screen.
        EXPECT_LE(analysis::text_columns(line), analysis::worked_solution_width) << line;
        // An empty result would mean the line holds a character that code page 866 lacks.
        EXPECT_TRUE(platform::cp866_from_utf8(line).has_value()) << line;
      }
    }
  }
}

TEST(WorkedSolution, LengthNotAboveZeroSaysSo) {
  BeamProblem p;
  p.length_m = 0;
  const Lines lines = solve(p, Language::english);
  // Must be an ASSERT, because the next line reads lines[1].
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("above 0"), std::string::npos);
}

// Values are rounded to three decimals and trailing zeros dropped, so 30 has no decimal point.
// What rounds to zero loses its minus sign too: -0.0001 gives 0.
TEST(ExactText, ValueText) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{110.0 / 3, "36.667"}, {30, "30"},     {-140, "-140"},
               {2.5, "2.5"},          {-0.0001, "0"}, {-0.0, "0"},
               {0.0005, "0.001"},     {1e-300, "0"},  {-70.0 / 3, "-23.333"},
               {123456.7, "123456.7"}};
  for (const auto& c : cases) EXPECT_EQ(analysis::value_text(c.value), c.text) << c.value;
}

TEST(ExactText, WrapBreaksAtSpacesAndIndentsTheRest) {
  // Adding dddd would make 15 columns, so the line breaks before it. The rest is indented by the
  // line's own 2 spaces plus 4.
  EXPECT_EQ(analysis::wrap_line("  a bb ccc dddd", 12), (Lines{"  a bb ccc", "      dddd"}));
  // A word wider than the line is cut; the indent never passes half a line.
  EXPECT_EQ(analysis::wrap_line("abcdefghij", 8), (Lines{"abcdefgh", "    ij"}));
  // At width 4 the indent is held to 2, which leaves two letters for each further line; an indent
  // of 4 would leave no room and the text would never end.
  EXPECT_EQ(analysis::wrap_line("abcdefghij", 4), (Lines{"abcd", "  ef", "  gh", "  ij"}));
  EXPECT_EQ(analysis::wrap_line("short", 78), (Lines{"short"}));
  // Cyrillic letters are one column each, though two bytes.
  EXPECT_EQ(analysis::wrap_line("при x = 0 м", 11), (Lines{"при x = 0 м"}));
  // The text is 11 columns wide but 15 bytes long, so it fits at 11 and loses just its last letter
  // to the next line at 10.
  EXPECT_EQ(analysis::wrap_line("при x = 0 м", 10), (Lines{"при x = 0", "    м"}));
}

}  // namespace
