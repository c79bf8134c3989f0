// Sums of terms as the worked solution writes them: "R_B·6 - 20·5 + 40",
// "36.667·x - 10·(x - 0.5)^2/2", with each sign folded into its operator,
// numbers in the solution's language (36,667 in Russian).
#pragma once

#include <string>
#include <vector>

#include "analysis/load_effects.h"
#include "analysis/printed_number.h"

namespace analysis {

struct Term {
  double coefficient = 0.0;
  std::string factor;  // written after "·"; empty for a bare number
};

// The terms joined with " + " and " - ", the first with its sign only when
// negative; a coefficient 1 before a symbol (x, R_A) is left out. With
// skip_zero, terms whose coefficient shows as 0 are left out. "0" when no
// term is left.
std::string join_terms(const std::vector<Term>& terms, bool skip_zero, Language language);

// The distance of x to the right of a point: "x" for the point 0, "(x - 2.5)".
std::string distance_from(double point_m, Language language);

// c·(x - p)^k/d as a term of Q(x) or M(x): "(x - 2.5)^2/2", "x", "".
Term cut_term(const PowerTerm& term, Language language);

// "lhs = a = b": the expressions joined by " = ", each only when it says
// more than the one before (not the same text, nor the next one's number).
std::string equation_chain(const std::vector<std::string>& expressions);

// Q(x) = c0 + c1·x (+ c2·x^2) or M(x) = c0 + c1·x + c2·x^2 (+ c3·x^3) from
// its coefficients; with a variable other than "x" (x0, or a number
// substituted) in its place.
std::string polynomial_text(const double* coefficients, int count, Language language,
                            const std::string& variable = "x");

}  // namespace analysis
