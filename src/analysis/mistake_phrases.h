// The sentences that name a mistake, in Russian and English, short enough
// for a line of the check screen beside the value, and never giving the
// right value away.
#pragma once

#include <string>

#include "analysis/answer_checker.h"
#include "analysis/exact_text.h"
#include "analysis/mistake_models.h"

namespace analysis {

// At most 44 columns in either language.
std::string mistake_sentence(Mistake mistake, Language language);
// What a mistake named on an earlier line says again ("the same sign rule").
std::string repeated_sentence(Mistake mistake, Language language);
// The sentence a mark shows: a wrong answer's mistake, else empty.
std::string mark_sentence(const AnswerMark& mark, Language language);

// "верно", "неверно", "нет ответа" / "right", "wrong", "not answered".
std::string verdict_word(Verdict verdict, Language language);
// "right", "wrong", "missing": the files' and JSON's words.
std::string verdict_code(Verdict verdict);

// "верно 7 из 9" / "right 7 of 9".
std::string score_text(int right, int asked, Language language);

}  // namespace analysis
