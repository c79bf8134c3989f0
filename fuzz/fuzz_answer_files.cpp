// Fuzzes the readers of the files students and teachers write: the answer
// file of `vergo check` and the class table of `vergo mark`, then marks what
// they accept. The first byte picks the reader; they must answer, never
// read outside the bytes, and explain every refusal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/answer_checker.h"
#include "analysis/answer_quantities.h"
#include "analysis/checked_beam.h"
#include "analysis/exact_beam.h"
#include "control/check_answer_sheet.h"
#include "control/mark_class_marks.h"
#include "control/mark_class_table.h"

namespace {

void answer_sheet(std::string_view text) {
  analysis::BeamProblem problem;
  problem.beam_type = analysis::simply_supported;
  const analysis::CheckedBeam beam = analysis::checked_beam(analysis::analyse_exact_beam(problem));
  const std::vector<analysis::AskedQuantity> asked = analysis::asked_quantities(beam);
  std::vector<std::optional<double>> given;
  std::string error;
  if (!control::read_answer_sheet(text, asked, given, error)) {
    if (error.empty()) std::abort();
    return;
  }
  if (given.size() != asked.size()) std::abort();
  const analysis::CheckResult result = analysis::check_answers(beam, asked, given);
  if (result.right > result.asked) std::abort();
}

void class_table(std::string_view text) {
  control::ClassTable table;
  std::vector<std::string> errors;
  if (!control::read_class_table(text, table, errors)) {
    if (errors.empty()) std::abort();
    return;
  }
  for (const control::ClassRow& row : table.rows)
    if (row.cells.size() != table.header.size()) std::abort();
  std::vector<control::StudentMarks> marks;
  if (!control::mark_class(table, {17, analysis::VariantTypes::mixed}, marks, errors)) return;
  control::marked_csv(table, marks);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // A copy of exactly the text's bytes, so a read past the end is a heap overflow.
  const size_t length = size - 1;
  char* bytes = static_cast<char*>(std::malloc(length == 0 ? 1 : length));
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(data[i + 1]);
  const std::string_view text(bytes, length);
  if (data[0] % 2 == 0) answer_sheet(text);
  else class_table(text);
  std::free(bytes);
  return 0;
}
