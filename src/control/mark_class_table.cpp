// A small CSV reader of the RFC 4180 kind, one record per line: what the
// teacher's spreadsheet saves, and no more.
#include "control/mark_class_table.h"

#include <algorithm>

namespace control {
namespace {

// Reads CSV text into a header and rows, and writes rows back with the same quoting.
// read_class_table cuts the text at line ends first and only then has split_line part the cells,
// so a quoted cell cannot run over a line end. Faults are gathered with their line numbers while
// reading goes on, and a table is fit for marking only when none were found.
constexpr char quote = '"';

// The cells of one line; false for a quote left open.
bool split_line(std::string_view line, char separator, std::vector<std::string>& cells) {
  cells.clear();
  std::string cell;
  bool quoted = false, was_quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Inside quotes the separator is plain text and a doubled quote stands for one: "36,7" reads
      // as 36,7.
      if (c != quote) cell += c;
      else if (i + 1 < line.size() && line[i + 1] == quote) cell += line[++i];
      else quoted = false;
    } else if (c == quote && cell.empty() && !was_quoted) {
      quoted = was_quoted = true;
    } else if (c == separator) {
      cells.push_back(cell);
      cell.clear();
      was_quoted = false;
    } else {
      cell += c;
    }
  }
  // The last cell has no separator after it; a line ending in a separator therefore yields an
  // empty last cell.
  cells.push_back(cell);
  return !quoted;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void check_header(const ClassTable& table, int line, std::vector<std::string>& errors) {
  const std::string where = "line " + std::to_string(line) + ": ";
  if (table.header.size() < 2 || table.header[0] != "student" || table.header[1] != "variant") {
    errors.push_back(where + "the header must start with student" + std::string(1, table.separator) +
                     "variant");
    // Without the two leading names the positions of the quantity columns mean nothing, so they
    // are not checked.
    return;
  }
  for (size_t i = 2; i < table.header.size(); ++i) {
    if (table.header[i].empty()) errors.push_back(where + "column " + std::to_string(i + 1) + " has no name");
    else if (std::find(table.header.begin(), table.header.begin() + static_cast<long>(i), table.header[i]) !=
             table.header.begin() + static_cast<long>(i))
      errors.push_back(where + table.header[i] + " is a column twice");
  }
}

}  // namespace

bool read_class_table(std::string_view text, ClassTable& table, std::vector<std::string>& errors) {
  table = ClassTable{};
  errors.clear();
  bool header_read = false;
  int number = 0;
  std::vector<std::string> cells;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank lines are skipped, so the numbers match the file.
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    // The first separator in the header line decides for the whole table. An absent one is found
    // at npos, the largest position, so student;variant gives a semicolon and a line with neither
    // gives a comma.
    if (!header_read) table.separator = line.find(';') < line.find(',') ? ';' : ',';
    if (!split_line(line, table.separator, cells)) {
      errors.push_back("line " + std::to_string(number) + ": a quote is not closed");
      continue;
    }
    for (std::string& cell : cells) cell = trimmed(cell);
    if (!header_read) {
      table.header = cells;
      header_read = true;
      check_header(table, number, errors);
      continue;
    }
    // Marking indexes cells and header by the same column number, so a row of another width must
    // not get in.
    if (cells.size() != table.header.size()) {
      errors.push_back("line " + std::to_string(number) + ": " + std::to_string(cells.size()) +
                       " cells, the header has " + std::to_string(table.header.size()));
      continue;
    }
    table.rows.push_back({number, cells});
  }
  if (!header_read) errors.push_back("line 1: no header (student,variant,...)");
  return errors.empty();
}

std::string class_row_text(const std::vector<std::string>& cells, char separator) {
  std::string out;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += separator;
    const std::string& cell = cells[i];
    if (cell.find_first_of(std::string{separator, quote, '\n', '\r'}) == std::string::npos) {
      out += cell;
      continue;
    }
    out += quote;
    for (const char c : cell) {
      // Doubling is what split_line undoes: 5"2 is written as "5""2".
      if (c == quote) out += quote;
      out += c;
    }
    out += quote;
  }
  return out;
}

}  // namespace control
