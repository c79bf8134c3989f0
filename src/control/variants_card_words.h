// The lines a printed card adds to the figure: the sign convention in one
// line, the line a student fills in, and the answer key's table of sections.
#pragma once

#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "analysis/exact_text.h"

namespace control {

// "Знаки: P, q > 0 вниз; M0 > 0 против часовой стрелки; ..."
std::string card_signs(analysis::Language language);
// "Ф. И. О. ________  Группа ______  Дата ______"
std::string card_name_line(analysis::Language language);

// The key's table: its header and a row per section, x then Q and M on
// each side ("—" for a side beyond the beam's end).
std::vector<std::string> section_table_header(analysis::Language language);
std::vector<std::vector<std::string>> section_table_rows(const analysis::ExactBeam& beam,
                                                         analysis::Language language);

}  // namespace control
