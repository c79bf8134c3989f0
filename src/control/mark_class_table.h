// The teacher's class table for `vergo mark`: a header "student,variant,"
// and quantity names, then one row per student. Commas or semicolons
// separate the cells (a spreadsheet with decimal commas writes semicolons);
// a cell may be quoted ("36,7").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace control {

struct ClassRow {
  int line = 0;                    // in the file, from 1
  std::vector<std::string> cells;  // as many as the header's, unquoted
};

struct ClassTable {
  char separator = ',';
  std::vector<std::string> header;  // "student", "variant", then the quantity names
  std::vector<ClassRow> rows;
};

// Reads the table; blank lines are skipped, CR LF ends count as LF. False
// with one "line N: cause" per fault in `errors` (every fault, not only the
// first): a header that does not start with student and variant or names a
// column twice, a row with more or fewer cells than the header, an open quote.
bool read_class_table(std::string_view text, ClassTable& table, std::vector<std::string>& errors);

// One row of cells joined by the separator, quoted where a cell holds the
// separator, a quote or a line end; no line end.
std::string class_row_text(const std::vector<std::string>& cells, char separator);

}  // namespace control
