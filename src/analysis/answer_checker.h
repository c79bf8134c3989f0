// Marks a student's answers to the asked quantities: right within the
// tolerance, wrong, or not answered; a wrong one gets the mistake that
// explains it best, without the right value being shown.
#pragma once

#include <optional>
#include <vector>

#include "analysis/answer_quantities.h"
#include "analysis/checked_beam.h"
#include "analysis/mistake_models.h"

namespace analysis {

// Right when within 0.5 % of the exact value or 0.01 of it, whichever is
// larger: 36.7 for 36.667 is right.
constexpr double relative_tolerance = 0.005;
constexpr double absolute_tolerance = 0.01;
// Wrong but this close (relative) is taken for rounding.
constexpr double rounding_band = 0.02;

bool within_tolerance(double given, double exact);

enum class Verdict { right, wrong, missing };

struct AnswerMark {
  std::optional<double> given;  // none: not answered
  Verdict verdict = Verdict::missing;
  std::optional<Mistake> mistake;  // for a wrong answer
  // A mistake already named on an earlier line (the sign rule of M is one
  // remark for all its values): its sentence is not repeated.
  bool repeated = false;
  // The beam carries a linearly varying load: a misplaced resultant belongs
  // at the load's centroid, which is not its middle, and is said so.
  bool at_centroid = false;
  // A couple's mistake on a beam whose couples are numbered: said of "a
  // couple", as the reading that matched may be any of them.
  bool couple_unnamed = false;
};

struct CheckResult {
  std::vector<AnswerMark> marks;  // one per asked quantity, in its order
  int right = 0;
  int asked = 0;  // answered or not
};

// given[i] answers asked[i]. Every wrong answer is matched against each
// mistake's values. A Q or M that follows from the student's own wrong
// reactions is said to; otherwise, among the mistakes that match it, the
// one that explains most of the other wrong answers wins (ties in the
// enum's order), so that a whole misread problem is named as one mistake.
CheckResult check_answers(const CheckedBeam& beam, const std::vector<AskedQuantity>& asked,
                          const std::vector<std::optional<double>>& given);

}  // namespace analysis
