// Writing sums of terms for the worked solution.
#include "analysis/worked_terms.h"

#include <cmath>


namespace analysis {
namespace {

// x, R_A, M_A: a factor that is not only numbers.
bool names_a_symbol(const std::string& factor) {
  // Only ASCII letters count: "x^2" and "R_B·6" name a symbol, "(6 - 2)" does not.
  for (char c : factor)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return false;
}

}  // namespace

std::string join_terms(const std::vector<Term>& terms, bool skip_zero, Language language) {
  std::string out;
  for (const Term& t : terms) {
    // The printed text decides what counts as 0 or 1, so a coefficient that merely rounds to
    // either is treated like it.
    const std::string magnitude = value_text(std::fabs(t.coefficient), language);
    if (skip_zero && magnitude == "0") continue;
    // "40 - 0" where a term rounds to 0 keeps its operator; a leading 0 has no sign.
    const bool negative = std::signbit(t.coefficient) && (magnitude != "0" || !out.empty());
    if (!out.empty()) out += negative ? " - " : " + ";
    if (out.empty() && negative) out += '-';
    // The 1 stays before a plain number: "1·2" still shows a load of 1 at 2.
    const bool bare_factor = magnitude == "1" && names_a_symbol(t.factor);
    if (t.factor.empty()) {
      out += magnitude;
    } else if (bare_factor) {
      out += t.factor;
    } else {
      out += magnitude + "·" + t.factor;
    }
  }
  return out.empty() ? "0" : out;
}

std::string distance_from(double point_m, Language language) {
  const std::string point = place_text(point_m, language);
  return point == "0" ? "x" : "(x - " + point + ")";
}

Term cut_term(const PowerTerm& term, Language language) {
  // The divisor stays in the text and is not worked into the coefficient: -10 at 0.5 with power 2
  // and divisor 2 gives the factor "(x - 0.5)^2/2" beside -10.
  if (term.power == 0) return {term.coefficient, ""};
  std::string factor = distance_from(term.point_m, language);
  if (term.power > 1) factor += "^" + std::to_string(term.power);
  if (term.divisor > 1) factor += "/" + std::to_string(term.divisor);
  return {term.coefficient, factor};
}

std::string equation_chain(const std::vector<std::string>& expressions) {
  std::string out;
  for (size_t i = 0; i < expressions.size(); ++i) {
    const std::string& e = expressions[i];
    // Neighbours are compared as they were passed in, and the first expression is always written.
    // The space added below keeps "2" from matching "20 kN".
    if (i > 0 && e == expressions[i - 1]) continue;
    // "-20" before "-20 kN (downward)" says nothing new.
    if (i > 0 && i + 1 < expressions.size() && expressions[i + 1].rfind(e + " ", 0) == 0) continue;
    out += (i > 0 ? " = " : "") + e;
  }
  return out;
}

std::string polynomial_text(const double* coefficients, int count, Language language,
                            const std::string& variable) {
  const std::string powers[] = {"", variable, variable + "^2", variable + "^3"};
  std::vector<Term> terms;
  // The array must hold count values, of which at most four are read. Zero coefficients are
  // dropped by join_terms, and if all are zero the result is "0".
  for (int i = 0; i < count && i < 4; ++i) terms.push_back({coefficients[i], powers[i]});
  return join_terms(terms, true, language);
}

}  // namespace analysis
