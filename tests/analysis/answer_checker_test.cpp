// The answer checker: the names asked, the tolerance, and the mistake table:
// for the default problems of both types and textbook beams, an answer set
// with one mistake planted gets exactly that mistake's code on every value
// it spoils, and nothing on the others.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/answer_checker.h"
#include "analysis/answer_quantities.h"
#include "analysis/checked_beam.h"
#include "analysis/exact_beam.h"
#include "analysis/load_statics.h"
#include "analysis/mistake_models.h"
#include "analysis/mistake_phrases.h"

namespace analysis {
// Failures name the mistake by its code.
void PrintTo(Mistake mistake, std::ostream* out) { *out << mistake_code(mistake); }
}  // namespace analysis

namespace {

using analysis::AskedQuantity;
using analysis::BeamProblem;
using analysis::CheckedBeam;
using analysis::Mistake;
using analysis::QuantityKind;
using analysis::Verdict;
using Answers = std::vector<std::optional<double>>;

constexpr int16_t ss = analysis::simply_supported;
constexpr int16_t cl = analysis::cantilever;

BeamProblem beam(int16_t type, float length, int16_t p, float xp, int16_t q, float a, float b,
                 int16_t m0, float xm) {
  return {type, length, p, xp, q, a, b, m0, xm};
}

BeamProblem default_of_type(int16_t type) {
  BeamProblem p;
  p.beam_type = type;
  return p;
}

using analysis::BeamModel;
using analysis::Supports;

struct Problem {
  const char* name;
  BeamModel model;
};

BeamModel own(const BeamProblem& p) { return analysis::model_of_problem(p); }

const Problem problems[] = {
    {"default simply supported", own(default_of_type(ss))},
    {"default cantilever", own(default_of_type(cl))},
    {"simply supported, couple inside the span", own(beam(ss, 8, 30, 6, 12, 1, 5, 24, 3))},
    {"cantilever, load over the whole length", own(beam(cl, 3, 15, 3, 8, 0, 3, -10, 1.5f))},
    {"uniform load over part of a span, no couple", own(beam(ss, 5, 0, 0, 20, 0, 3, 0, 0))},
    // Beams only the general model holds: the reactions by the pin and the
    // roller wherever they stand, a clamp at the right, linear loads.
    {"overhang with a force at its free end",
     {8, Supports::pin_and_roller, 0, 6, {{20, 8}}, {}, {{0, 6, 10, 10}}}},
    {"triangular load on a simple beam", {6, Supports::pin_and_roller, 0, 6, {}, {}, {{0, 6, 0, 12}}}},
    {"clamp at the right", {4, Supports::clamp_right, 0, 0, {{10, 0}}, {{8, 2}}, {{0, 2, 5, 5}}}},
    {"two couples, overhangs on both sides",
     {6, Supports::pin_and_roller, 1, 5, {{15, 2}}, {{12, 0}, {-20, 3}}, {{1, 5, 6, 6}}}},
};

CheckedBeam solved(const BeamModel& m) {
  return analysis::checked_beam(analysis::analyse_beam_model(m));
}

CheckedBeam solved(const BeamProblem& p) {
  return analysis::checked_beam(analysis::analyse_exact_beam(p));
}

Answers right_answers(const std::vector<AskedQuantity>& asked) {
  Answers given;
  for (const AskedQuantity& q : asked) given.push_back(q.right);
  return given;
}

bool close_to_right(double value, double right) {
  return std::fabs(value - right) <= analysis::rounding_band * std::fabs(right) ||
         analysis::within_tolerance(value, right);
}

// ---- The statics the mistaken readings are solved with -------------------

// Solving the true loads by hand must give the exact analysis's numbers:
// a sign slip here would make every mistaken reading wrong too.
TEST(LoadStatics, TheTrueLoadsGiveTheExactValues) {
  for (const Problem& c : problems) {
    SCOPED_TRACE(c.name);
    const CheckedBeam b = solved(c.model);
    const analysis::SupportReactions r = analysis::solve_load_set(b.loads);
    EXPECT_NEAR(r.a_kn, b.reactions.a_kn, 1e-9);
    EXPECT_NEAR(r.b_kn, b.reactions.b_kn, 1e-9);
    EXPECT_NEAR(r.clamp_knm, b.reactions.clamp_knm, 1e-9);
    using analysis::Side;
    const auto expect_side = [&](const std::optional<double>& exact, double x, Side side, bool shear) {
      if (!exact) return;
      EXPECT_NEAR(shear ? analysis::shear_at(b.loads, r, x, side) : analysis::moment_at(b.loads, r, x, side),
                  *exact, 1e-9);
    };
    for (const analysis::SectionValues& s : b.sections) {
      expect_side(s.shear_left_kn, s.x_m, Side::left, true);
      expect_side(s.shear_right_kn, s.x_m, Side::right, true);
      expect_side(s.moment_left_knm, s.x_m, Side::left, false);
      expect_side(s.moment_right_knm, s.x_m, Side::right, false);
    }
    const auto vertices = analysis::moment_vertices(b.loads, r);
    ASSERT_EQ(vertices.size(), b.vertices.size());
    for (size_t k = 0; k < vertices.size(); ++k) {
      EXPECT_NEAR(vertices[k].x_m, b.vertices[k].x_m, 1e-9);
      EXPECT_NEAR(vertices[k].moment_knm, b.vertices[k].moment_knm, 1e-9);
    }
    const analysis::LargestValues most = analysis::largest_values(b.loads, r);
    EXPECT_NEAR(most.shear_kn, b.max_shear_kn, 1e-9);
    EXPECT_NEAR(most.moment_knm, b.max_moment_knm, 1e-9);
  }
}

// ---- What is asked ------------------------------------------------------

std::vector<std::string> names(const std::vector<AskedQuantity>& asked) {
  std::vector<std::string> out;
  for (const AskedQuantity& q : asked) out.push_back(q.name);
  return out;
}

TEST(AskedQuantities, DefaultProblemsInTheOrderOfASolution) {
  EXPECT_EQ(names(asked_quantities(solved(default_of_type(ss)))),
            (std::vector<std::string>{"R_A", "R_B", "Q(0)", "M(0)", "Q(3.667)", "M(3.667)", "Q(4)",
                                      "M(4)", "Q(5-)", "Q(5+)", "M(5)", "Q(6)", "M(6)", "x0",
                                      "M(x0)", "Qmax", "Mmax"}));
  // The clamp's moment in place of R_B; no vertex: Q is nowhere 0 under q;
  // M = 0 at 3.172 is a section like the others.
  EXPECT_EQ(names(asked_quantities(solved(default_of_type(cl)))),
            (std::vector<std::string>{"R_A", "M_A", "Q(0)", "M(0)", "Q(3.172)", "M(3.172)", "Q(4)", "M(4)", "Q(5-)",
                                      "Q(5+)", "M(5)", "Q(6)", "M(6)", "Qmax", "Mmax"}));
}

TEST(AskedQuantities, ACoupleSplitsMIntoItsTwoSidesAndValuesAreTheExactOnes) {
  const auto asked = asked_quantities(solved(beam(ss, 6, 0, 0, 0, 0, 0, 40, 2)));
  EXPECT_EQ(names(asked), (std::vector<std::string>{"R_A", "R_B", "Q(0)", "M(0)", "Q(2)", "M(2-)",
                                                    "M(2+)", "Q(6)", "M(6)", "Qmax", "Mmax"}));
  EXPECT_NEAR(asked[5].right, 40.0 / 3, 1e-12);
  EXPECT_NEAR(asked[6].right, -80.0 / 3, 1e-12);
  EXPECT_EQ(asked[5].partner, 6);
  EXPECT_NEAR(asked[9].right, 20.0 / 3, 1e-12);  // a magnitude
}

TEST(AskedQuantities, AVertexUnderACoupleIsAskedOnce) {
  // Q = 0 at 3, where the couple stands: the vertex once, M on both sides.
  const auto asked = asked_quantities(solved(beam(ss, 4, 0, 0, 10, 0, 4, 40, 3)));
  EXPECT_GE(find_quantity(asked, "x0"), 0);
  EXPECT_EQ(find_quantity(asked, "x0_2"), -1);
  EXPECT_GE(find_quantity(asked, "M(3-)"), 0);
  EXPECT_GE(find_quantity(asked, "M(3+)"), 0);
}

TEST(AskedQuantities, ASecondVertexIsNumbered) {
  // An upward force at midspan under a load over the span: Q passes 0 on
  // each side of it, at 1.5 and 4.5 m.
  const auto asked = asked_quantities(solved(beam(ss, 6, -30, 3, 10, 0, 6, 0, 0)));
  const int second = find_quantity(asked, "x0_2");
  ASSERT_GE(second, 0);
  EXPECT_EQ(asked[static_cast<size_t>(find_quantity(asked, "x0"))].right, 1.5);
  EXPECT_NEAR(asked[static_cast<size_t>(second)].right, 4.5, 1e-12);
  EXPECT_EQ(asked[static_cast<size_t>(second) + 1].name, "M(x0_2)");
  EXPECT_NEAR(asked[static_cast<size_t>(second) + 1].right, 11.25, 1e-12);
}

TEST(AskedQuantities, PlacesThatPrintAlikeAreOnePlace) {
  // The load ends 0.0002 m before the force: both print as 3, and the
  // student sees one place with the force's jump across it.
  const CheckedBeam b = solved(beam(ss, 6, 20, 3, 10, 0, 2.9998f, 0, 0));
  const auto asked = asked_quantities(b);
  for (size_t i = 0; i < asked.size(); ++i)
    EXPECT_EQ(find_quantity(asked, asked[i].name), static_cast<int>(i)) << asked[i].name;
  const int left = find_quantity(asked, "Q(3-)"), right = find_quantity(asked, "Q(3+)");
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  EXPECT_EQ(asked[static_cast<size_t>(left)].right, *b.sections[1].shear_left_kn);   // the load's end
  EXPECT_EQ(asked[static_cast<size_t>(right)].right, *b.sections[2].shear_right_kn);  // past the force
  // A mistaken reading is read where the value is: the sign rule's Q(3+).
  Answers given = right_answers(asked);
  given[static_cast<size_t>(right)] = -*given[static_cast<size_t>(right)];
  EXPECT_EQ(check_answers(b, asked, given).marks[static_cast<size_t>(right)].mistake, Mistake::sign);
  const auto swapped = analysis::mistaken_values(Mistake::couple_ignored, b, asked, right, {});
  EXPECT_TRUE(swapped.empty());  // no couple to forget
  const auto follows = analysis::mistaken_values(Mistake::follows_from_your_reactions, b, asked, right,
                                                 {asked[0].right, asked[1].right, std::nullopt});
  ASSERT_EQ(follows.size(), 1u);
  EXPECT_NEAR(follows[0], asked[static_cast<size_t>(right)].right, 1e-9);  // right of the force, at 3
}

// ---- The tolerance ------------------------------------------------------

TEST(AnswerChecker, VerdictsAtTheEdgesOfTheTolerance) {
  const CheckedBeam b = solved(default_of_type(ss));  // R_A = 36.667, M(0) = 0
  const auto asked = asked_quantities(b);
  struct Row {
    int index;
    std::optional<double> given;
    Verdict verdict;
    std::optional<Mistake> mistake;
  };
  const Row rows[] = {
      {0, 36.7, Verdict::right, {}},            // 0.09 %
      {0, 36.667 * 1.0049, Verdict::right, {}},  // inside 0.5 %
      {0, 36.4, Verdict::wrong, Mistake::rounding},
      {0, 36.0, Verdict::wrong, Mistake::rounding},      // 1.8 %
      {0, 35.0, Verdict::wrong, Mistake::unknown},       // 4.5 %
      {0, 36667, Verdict::wrong, Mistake::units},
      {0, -36.667, Verdict::wrong, Mistake::sign},
      {3, 0.009, Verdict::right, {}},  // M(0) = 0: the absolute 0.01 counts
      {3, 0.02, Verdict::wrong, Mistake::unknown},
      {0, std::nullopt, Verdict::missing, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.given ? std::to_string(*row.given) : "empty");
    Answers given(asked.size());
    given[static_cast<size_t>(row.index)] = row.given;
    const analysis::CheckResult result = check_answers(b, asked, given);
    EXPECT_EQ(result.marks[static_cast<size_t>(row.index)].verdict, row.verdict);
    EXPECT_EQ(result.marks[static_cast<size_t>(row.index)].mistake, row.mistake);
    EXPECT_EQ(result.right, row.verdict == Verdict::right ? 1 : 0);
    EXPECT_EQ(result.asked, static_cast<int>(asked.size()));
  }
}

// ---- The mistake table --------------------------------------------------

// Plants a mistake in a set of right answers: each value the mistake changes
// (beyond rounding) is replaced by what the mistake gives. False when it
// changes nothing in this problem (no couple to forget, say).
bool plant(Mistake mistake, const CheckedBeam& b, const std::vector<AskedQuantity>& asked,
           Answers& given) {
  given = right_answers(asked);
  bool planted = false;
  const auto replace = [&](size_t i, double value) {
    // Rounding is planted as itself; no other mistake may pass for it.
    if (mistake != Mistake::rounding && close_to_right(value, asked[i].right)) return;
    given[i] = value;
    planted = true;
  };
  switch (mistake) {
    case Mistake::rounding:
    case Mistake::units:
    case Mistake::sign:
      for (size_t i = 0; i < asked.size(); ++i) {
        if (std::fabs(asked[i].right) < 10 || analysis::is_moment_value(asked[i].kind)) continue;
        const double factor = mistake == Mistake::rounding ? 1.012 : mistake == Mistake::units ? 1000 : -1;
        replace(i, factor * asked[i].right);
        break;  // one slip
      }
      return planted;
    case Mistake::moment_rule:
      for (size_t i = 0; i < asked.size(); ++i)
        if (analysis::is_moment_value(asked[i].kind)) replace(i, -asked[i].right);
      return planted;
    case Mistake::other_side:
      for (size_t i = 0; i < asked.size() && !planted; ++i)
        if (asked[i].partner >= 0) replace(i, asked[static_cast<size_t>(asked[i].partner)].right);
      return planted;
    case Mistake::follows_from_your_reactions: {
      // Reactions slipped by hand, everything after them worked right.
      given[0] = asked[0].right + 7;
      const analysis::GivenReactions reactions{given[0], analysis::clamped(b.loads) ? std::nullopt : std::optional(asked[1].right - 7),
                                               std::nullopt};
      if (!analysis::clamped(b.loads)) given[1] = *reactions.b_kn;
      for (size_t i = 2; i < asked.size(); ++i) {
        const auto values = analysis::mistaken_values(mistake, b, asked, static_cast<int>(i), reactions);
        if (!values.empty()) replace(i, values.back());
      }
      return planted;
    }
    default:
      for (size_t i = 0; i < asked.size(); ++i) {
        const auto values = analysis::mistaken_values(mistake, b, asked, static_cast<int>(i), {});
        if (!values.empty()) replace(i, values.front());
      }
      return planted;
  }
}

// The planted mistake, except where a misreading of the loads spoilt the
// reactions and a later value is just what those reactions give: that one
// follows from them, as a marker gives the follow-through mark.
Mistake expected_code(Mistake planted, const CheckedBeam& b, const std::vector<AskedQuantity>& asked,
                      const Answers& given, size_t i) {
  const bool reactions_wrong = !analysis::within_tolerance(*given[0], asked[0].right) ||
                               !analysis::within_tolerance(*given[1], asked[1].right);
  if (i < 2 || !reactions_wrong) return planted;
  const analysis::GivenReactions reactions{
      given[0], analysis::clamped(b.loads) ? std::nullopt : given[1],
      analysis::clamped(b.loads) ? given[1] : std::nullopt};
  for (const double value : analysis::mistaken_values(Mistake::follows_from_your_reactions, b, asked,
                                                      static_cast<int>(i), reactions))
    if (analysis::within_tolerance(*given[i], value)) return Mistake::follows_from_your_reactions;
  return planted;
}

TEST(MistakeTable, EachPlantedMistakeGetsExactlyItsCode) {
  int planted_sets = 0;
  for (const Problem& c : problems) {
    const CheckedBeam b = solved(c.model);
    const auto asked = asked_quantities(b);
    for (int m = 0; m < analysis::mistake_count; ++m) {
      const auto mistake = static_cast<Mistake>(m);
      SCOPED_TRACE(std::string(c.name) + ": " + std::string(analysis::mistake_code(mistake)));
      Answers given;
      if (mistake == Mistake::unknown || !plant(mistake, b, asked, given)) continue;
      ++planted_sets;
      const analysis::CheckResult result = check_answers(b, asked, given);
      for (size_t i = 0; i < asked.size(); ++i) {
        SCOPED_TRACE(asked[i].name);
        const bool slipped_reaction = mistake == Mistake::follows_from_your_reactions && i < 2;
        if (slipped_reaction) continue;
        if (!analysis::within_tolerance(*given[i], asked[i].right)) {
          EXPECT_EQ(result.marks[i].verdict, Verdict::wrong);
          EXPECT_EQ(result.marks[i].mistake, expected_code(mistake, b, asked, given, i))
              << "given " << *given[i];
        } else {
          EXPECT_EQ(result.marks[i].verdict, Verdict::right);
        }
      }
    }
  }
  EXPECT_GE(planted_sets, 70);  // every problem takes most of the mistakes
}

// Of two couples a student may forget or turn just one: the answers worked
// that way are named for it, though no value is the one without both.
TEST(MistakeTable, OneCoupleOfTwoLeftOutOrTurned) {
  const BeamModel model = problems[8].model;
  ASSERT_EQ(model.couples.size(), 2u);
  const CheckedBeam b = solved(model);
  const auto asked = asked_quantities(b);
  for (const double factor : {0.0, -1.0}) {
    SCOPED_TRACE(factor);
    BeamModel misread = model;
    misread.couples[1].knm *= factor;
    const auto worked = asked_quantities(solved(misread));
    Answers given;
    int wrong = 0;
    for (size_t i = 0; i < asked.size(); ++i) {
      // What the misread beam gives under the same name; its other places
      // (where its M is 0, say) are left right.
      const int at = find_quantity(worked, asked[i].name);
      given.push_back(at >= 0 ? worked[static_cast<size_t>(at)].right : asked[i].right);
      wrong += !analysis::within_tolerance(*given.back(), asked[i].right);
    }
    EXPECT_GE(wrong, 4);
    const analysis::CheckResult result = check_answers(b, asked, given);
    for (size_t i = 0; i < asked.size(); ++i) {
      if (result.marks[i].verdict != Verdict::wrong) continue;
      SCOPED_TRACE(asked[i].name);
      const Mistake expected = factor == 0.0 ? Mistake::couple_ignored : Mistake::couple_reversed;
      EXPECT_EQ(result.marks[i].mistake, i < 2 ? expected : expected_code(expected, b, asked, given, i));
      // The couples are M1 and M2 here: the sentence names neither, and no M0.
      if (result.marks[i].mistake == expected) {
        EXPECT_EQ(analysis::mark_sentence(result.marks[i], analysis::Language::english),
                  factor == 0.0 ? "A couple was left out." : "A couple was turned the wrong way.");
      }
    }
  }
}

TEST(MistakeTable, EveryMistakeIsPlantedInSomeProblem) {
  for (int m = 0; m < analysis::mistake_count - 1; ++m) {
    const auto mistake = static_cast<Mistake>(m);
    bool somewhere = false;
    for (const Problem& c : problems) {
      const CheckedBeam b = solved(c.model);
      Answers given;
      somewhere |= plant(mistake, b, asked_quantities(b), given);
    }
    EXPECT_TRUE(somewhere) << analysis::mistake_code(mistake);
  }
}

TEST(MistakeTable, TheSignRuleOfMIsOneRemark) {
  const CheckedBeam b = solved(default_of_type(ss));
  const auto asked = asked_quantities(b);
  Answers given;
  ASSERT_TRUE(plant(Mistake::moment_rule, b, asked, given));
  const analysis::CheckResult result = check_answers(b, asked, given);
  int sentences = 0;
  for (const analysis::AnswerMark& mark : result.marks)
    sentences += mark.mistake == Mistake::moment_rule && !mark.repeated;
  EXPECT_EQ(sentences, 1);
  // One M negated alone is a slip of sign, not the sign rule.
  given = right_answers(asked);
  given[static_cast<size_t>(find_quantity(asked, "M(4)"))] = -200.0 / 3;
  EXPECT_EQ(check_answers(b, asked, given).marks[7].mistake, Mistake::sign);
}

TEST(MistakeTable, CodesReadBackAndSentencesFitTheScreen) {
  // A linear load's resultant belongs at its centroid, and is said so.
  analysis::AnswerMark centroid{1.0, Verdict::wrong, Mistake::resultant_misplaced, false, true};
  for (const auto language : {analysis::Language::russian, analysis::Language::english})
    EXPECT_LE(analysis::text_columns(analysis::mark_sentence(centroid, language)), 44);
  EXPECT_EQ(analysis::mark_sentence(centroid, analysis::Language::english),
            "The resultant of q is not at its centroid.");
  for (const Mistake couple : {Mistake::couple_ignored, Mistake::couple_reversed}) {
    const analysis::AnswerMark unnamed{1.0, Verdict::wrong, couple, false, false, true};
    for (const auto language : {analysis::Language::russian, analysis::Language::english})
      EXPECT_LE(analysis::text_columns(analysis::mark_sentence(unnamed, language)), 44);
  }
  for (int m = 0; m < analysis::mistake_count; ++m) {
    const auto mistake = static_cast<Mistake>(m);
    EXPECT_EQ(analysis::mistake_of_code(analysis::mistake_code(mistake)), mistake);
    for (const auto language : {analysis::Language::russian, analysis::Language::english}) {
      const std::string sentence = analysis::mistake_sentence(mistake, language);
      EXPECT_LE(analysis::text_columns(sentence), 44) << sentence;
      // No number but the names of the loads and the units' factor: the
      // sentence never gives a value away.
      std::string words = sentence;
      for (const std::string name : {"M0", "1000"})
        if (const auto at = words.find(name); at != std::string::npos) words.erase(at, name.size());
      EXPECT_EQ(words.find_first_of("0123456789"), std::string::npos) << sentence;
    }
  }
  EXPECT_FALSE(analysis::mistake_of_code("typo").has_value());
}

}  // namespace
