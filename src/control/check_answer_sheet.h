// The student's answer file of `vergo check`: the template it prints (one
// "name = " line per asked quantity under a comment on units and signs) and
// the reader of a filled-in one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/answer_quantities.h"
#include "analysis/exact_text.h"

namespace control {

// The comment lines in the language, then "R_A =" and so on, each line
// ended by "\n"; the names are the same in both languages.
std::string answer_template(const std::vector<analysis::AskedQuantity>& asked,
                            const std::string& problem_line, analysis::Language language);

// Reads "name = value" lines into given (one per asked quantity, none where
// the file leaves it out or blank). Blank lines and "#" comments, whole or
// after a value, are skipped; CR LF ends count as LF. False with
// "line N: cause" in `error` for a line without "=", a name not asked, a
// name given twice or a value that is no number.
bool read_answer_sheet(std::string_view text, const std::vector<analysis::AskedQuantity>& asked,
                       std::vector<std::optional<double>>& given, std::string& error);

}  // namespace control
