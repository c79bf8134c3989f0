// A class marked from its table: each student's variant solved, each cell
// checked like an answer of `vergo check`, the marked table and the class's
// summary for the teacher.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/answer_checker.h"
#include "analysis/exact_text.h"
#include "analysis/problem_variants.h"
#include "control/mark_class_table.h"

namespace control {

struct CellMark {
  bool asked = false;  // false: the student's problem does not ask it (R_B of a cantilever)
  analysis::Verdict verdict = analysis::Verdict::missing;
  std::optional<analysis::Mistake> mistake;
};

struct StudentMarks {
  std::vector<CellMark> cells;  // one per quantity column (the header's third on)
  int right = 0;
  int asked = 0;  // the columns the student's problem asks
};

// Marks every row of the table against its variant of the set. False with
// one "line N: cause" per fault in `errors` for a variant that is no whole
// number in 1 ... analysis::max_variants or a cell that is no number.
bool mark_class(const ClassTable& table, const analysis::VariantSet& set,
                std::vector<StudentMarks>& marks, std::vector<std::string>& errors);

// The table again, each quantity cell followed by its verdict and mistake
// code (empty where not asked or not wrong), then the score: right, asked.
// Lines end in CR LF, as a spreadsheet writes them.
std::string marked_csv(const ClassTable& table, const std::vector<StudentMarks>& marks);

// Per quantity how many students had it right of those asked it, then the
// mistakes by how many students made each (of those who answered anything).
std::string class_summary(const ClassTable& table, const std::vector<StudentMarks>& marks,
                          analysis::Language language);

}  // namespace control
