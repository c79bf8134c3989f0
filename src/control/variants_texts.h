// The words of the task cards and the answer key in Russian and English.
// The loads and the extremes are said in the worked solution's own
// sentences; only what a card needs beyond them is written here.
#pragma once

#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "analysis/exact_text.h"
#include "analysis/problem_variants.h"

namespace control {

// "Вариант 17".
std::string card_title(int number, analysis::Language language);
// "Построить эпюры Q и M".
std::string card_question(analysis::Language language);
// The page heading: what the pages hold and the set they come from, so that
// the set can be made again ("Задания: набор 7, тип 1").
std::string page_heading(bool answer_key, const analysis::VariantSet& set,
                         analysis::Language language);
// "стр. 2 из 6".
std::string page_number(int page, int pages, analysis::Language language);

// The problem in words: the beam and its length, then each load that is not 0.
std::vector<std::string> problem_lines(const analysis::ExactBeam& beam,
                                       analysis::Language language);
// The key values: each reaction with its direction, the largest |Q| and |M|
// with their places.
std::vector<std::string> answer_lines(const analysis::ExactBeam& beam,
                                      analysis::Language language);

}  // namespace control
