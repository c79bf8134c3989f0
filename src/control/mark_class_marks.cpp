// Marking the class row by row with the one answer checker, then counting.
#include "control/mark_class_marks.h"

#include <algorithm>
#include <array>

#include "analysis/answer_quantities.h"
#include "analysis/checked_beam.h"
#include "analysis/exact_beam.h"
#include "analysis/mistake_phrases.h"
#include "control/answer_value.h"
#include "control/picked_variant.h"

namespace control {
namespace {

// Turns a read class table into marks, and the marks into a CSV and a printed summary. mark_class
// sends each row through read_row, which parses its cells, and then mark_row, which builds the
// beam of the row's variant and checks the answers against it. marked_csv and class_summary walk
// the same columns again. marked_csv pairs marks[r] with table.rows[r], which holds only once
// mark_class has returned true. Throughout, table column c is entry c - first_quantity of a row's
// values and cells.
constexpr size_t first_quantity = 2;  // after student and variant
constexpr const char* row_end = "\r\n";

struct RowAnswers {
  std::vector<std::optional<double>> values;  // per quantity column
};

// Needs at least two cells and a header name for each cell, which read_class_table has checked. A
// fault does not stop the reading, so one pass reports a bad variant and every bad cell of the
// row.
bool read_row(const ClassRow& row, const std::vector<std::string>& header, int& variant,
              RowAnswers& answers, std::vector<std::string>& errors) {
  const std::string where = "line " + std::to_string(row.line) + ": ";
  const size_t before = errors.size();
  if (!read_variant_number(row.cells[1], variant))
    errors.push_back(where + "variant '" + row.cells[1] + "' is not a whole number in 1 ... " +
                     std::to_string(analysis::max_variants));
  for (size_t c = first_quantity; c < row.cells.size(); ++c) {
    double value = 0.0;
    switch (read_answer_value(row.cells[c], value)) {
      case AnswerRead::value:
        answers.values.push_back(value);
        break;
      case AnswerRead::empty:
        answers.values.push_back(std::nullopt);
        break;
      case AnswerRead::malformed:
        // A malformed cell still takes its place, as no answer, so the values after it keep their
        // column offset.
        answers.values.push_back(std::nullopt);
        errors.push_back(where + header[c] + ": '" + row.cells[c] + "' is not a number");
        break;
    }
  }
  // The list is shared by the whole class; comparing with the count at the start keeps an earlier
  // row's faults from failing this one.
  return errors.size() == before;
}

StudentMarks mark_row(const std::vector<std::string>& header, int variant, const RowAnswers& answers,
                      const analysis::VariantSet& set) {
  VariantPick pick;
  pick.number = variant;
  pick.set = set;
  const analysis::CheckedBeam beam =
      analysis::checked_beam(picked_beam(pick));
  const std::vector<analysis::AskedQuantity> asked = analysis::asked_quantities(beam);
  // Follows the order of `asked`, not of the columns; an asked quantity that has no column stays
  // without a value.
  std::vector<std::optional<double>> given(asked.size());
  std::vector<int> index_of_column;
  for (size_t c = first_quantity; c < header.size(); ++c) {
    // A negative index means the problem does not ask this column. If `asked` were R_A, Qmax, Mmax
    // and the columns Mmax, R_B, R_A, index_of_column would be 2, negative, 0.
    const int index = analysis::find_quantity(asked, header[c]);
    index_of_column.push_back(index);
    if (index >= 0) given[static_cast<size_t>(index)] = answers.values[c - first_quantity];
  }
  const analysis::CheckResult result = analysis::check_answers(beam, asked, given);
  StudentMarks marks;
  // Goes back from the checker's order to the table's. A cell is pushed even for a column not
  // asked, because the CSV and the summary find cells by column offset.
  for (const int index : index_of_column) {
    CellMark cell;
    if (index >= 0) {
      const analysis::AnswerMark& mark = result.marks[static_cast<size_t>(index)];
      cell = {true, mark.verdict, mark.mistake};
      marks.right += mark.verdict == analysis::Verdict::right;
      ++marks.asked;
    }
    marks.cells.push_back(cell);
  }
  return marks;
}

// Numbers given only in columns the problem does not ask do not count as answering, since such
// cells keep the default verdict.
bool answered_any(const StudentMarks& m) {
  return std::any_of(m.cells.begin(), m.cells.end(), [](const CellMark& c) {
    return c.asked && c.verdict != analysis::Verdict::missing;
  });
}

}  // namespace

bool mark_class(const ClassTable& table, const analysis::VariantSet& set,
                std::vector<StudentMarks>& marks, std::vector<std::string>& errors) {
  marks.clear();
  errors.clear();
  for (const ClassRow& row : table.rows) {
    int variant = 0;
    RowAnswers answers;
    // A row with faults gets no marks, but the rows after it are still read, so `errors` covers
    // the whole class.
    if (read_row(row, table.header, variant, answers, errors))
      marks.push_back(mark_row(table.header, variant, answers, set));
  }
  return errors.empty();
}

// Each quantity column becomes three: student,variant,R_A gives
// student,variant,R_A,R_A_verdict,R_A_mistake,right,asked. The loop over the rows must push cells
// in this same order.
std::string marked_csv(const ClassTable& table, const std::vector<StudentMarks>& marks) {
  std::vector<std::string> header = {table.header[0], table.header[1]};
  for (size_t c = first_quantity; c < table.header.size(); ++c) {
    header.push_back(table.header[c]);
    header.push_back(table.header[c] + "_verdict");
    header.push_back(table.header[c] + "_mistake");
  }
  header.push_back("right");
  header.push_back("asked");
  std::string out = class_row_text(header, table.separator) + row_end;
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const std::vector<std::string>& cells = table.rows[r].cells;
    std::vector<std::string> line = {cells[0], cells[1]};
    for (size_t c = first_quantity; c < cells.size(); ++c) {
      const CellMark& mark = marks[r].cells[c - first_quantity];
      line.push_back(cells[c]);
      line.push_back(mark.asked ? analysis::verdict_code(mark.verdict) : "");
      line.push_back(mark.asked && mark.mistake ? std::string(analysis::mistake_code(*mark.mistake)) : "");
    }
    line.push_back(std::to_string(marks[r].right));
    line.push_back(std::to_string(marks[r].asked));
    out += class_row_text(line, table.separator) + row_end;
  }
  return out;
}

std::string class_summary(const ClassTable& table, const std::vector<StudentMarks>& marks,
                          analysis::Language language) {
  const bool ru = language == analysis::Language::russian;
  std::string out = ru ? "Верно по величинам:\n" : "Right per quantity:\n";
  for (size_t c = first_quantity; c < table.header.size(); ++c) {
    int right = 0, asked = 0;
    for (const StudentMarks& m : marks) {
      // A missing answer still counts among those asked; a column not asked adds to neither
      // number.
      asked += m.cells[c - first_quantity].asked;
      right += m.cells[c - first_quantity].verdict == analysis::Verdict::right;
    }
    out += "  " + table.header[c] + ": " + std::to_string(right) + (ru ? " из " : " of ") +
           std::to_string(asked) + "\n";
  }
  std::array<int, analysis::mistake_count> students{};
  int answering = 0;
  for (const StudentMarks& m : marks) {
    answering += answered_any(m);
    // Collected per student first, so the same mistake in two cells of one row counts that student
    // once.
    std::array<bool, analysis::mistake_count> made{};
    for (const CellMark& cell : m.cells)
      if (cell.asked && cell.mistake) made[static_cast<size_t>(*cell.mistake)] = true;
    for (int k = 0; k < analysis::mistake_count; ++k) students[static_cast<size_t>(k)] += made[static_cast<size_t>(k)];
  }
  std::vector<int> order(analysis::mistake_count);
  for (int k = 0; k < analysis::mistake_count; ++k) order[static_cast<size_t>(k)] = k;
  // The stable sort keeps equal counts in the order of the enum: counts 1, 3, 3 give the order 1,
  // 2, 0.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return students[static_cast<size_t>(a)] > students[static_cast<size_t>(b)];
  });
  out += ru ? "Частые ошибки (учащихся с ошибкой из ответивших):\n"
            : "Most frequent mistakes (students who made each, of those who answered):\n";
  bool any = false;
  for (const int k : order) {
    if (students[static_cast<size_t>(k)] == 0) continue;
    any = true;
    out += "  " + std::string(analysis::mistake_code(static_cast<analysis::Mistake>(k))) + ": " +
           std::to_string(students[static_cast<size_t>(k)]) + (ru ? " из " : " of ") +
           std::to_string(answering) + "\n";
  }
  if (!any) out += ru ? "  нет\n" : "  none\n";
  return out;
}

}  // namespace control
