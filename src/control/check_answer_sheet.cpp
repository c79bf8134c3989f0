// The answer file's lines. Names are matched exactly (they are copied from
// the template), so a misspelt one is refused instead of being dropped.
#include "control/check_answer_sheet.h"

#include "control/answer_value.h"

namespace control {
namespace {

// Writes the answer template and reads it back once filled in. Both directions work from the same
// list of asked quantities: answer_template gives each a "name =" line, and read_answer_sheet
// fills `given` index for index with that list, an empty optional meaning no answer. read_line
// handles one line at a time, and the first one refused ends the reading with its number.
constexpr const char* english_comment =
    "# Fill in what you found, a decimal point or comma; leave a value blank to skip it.\n"
    "# Units kN, m, kN·m. R_A, R_B: upward positive; M_A: the clamp's moment,\n"
    "# counter-clockwise positive. Q(x): positive when it turns the element clockwise;\n"
    "# M(x): positive when the lower fibres are stretched. Q(5-) and Q(5+): just left\n"
    "# and just right of x = 5. x0, M(x0): the vertex of the parabola, where Q = 0.\n"
    "# Qmax, Mmax: the largest |Q| and |M|.\n";

// Each line needs its leading #, or the reader would take the heading for answers and refuse it.
constexpr const char* russian_comment =
    "# Впишите найденные значения, точка или запятая; пустое значение - без ответа.\n"
    "# Единицы кН, м, кН·м. R_A, R_B: вверх положительны; M_A: момент заделки,\n"
    "# против часовой стрелки положителен. Q(x) положительна, если вращает элемент\n"
    "# по часовой стрелке; M(x) положителен, если растянуты нижние волокна.\n"
    "# Q(5-) и Q(5+): слева и справа от x = 5. x0, M(x0): вершина параболы, где Q = 0.\n"
    "# Qmax, Mmax: наибольшие |Q| и |M|.\n";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view without_comment(std::string_view line) {
  // A # cuts the line wherever it stands: "R_A = 12 # up" leaves "R_A = 12 ".
  const auto hash = line.find('#');
  return hash == std::string_view::npos ? line : line.substr(0, hash);
}

bool refuse_line(std::string& error, size_t number, const std::string& cause) {
  error = "line " + std::to_string(number) + ": " + cause;
  return false;
}

// One line of the file; false with the cause.
bool read_line(std::string_view line, size_t number,
               const std::vector<analysis::AskedQuantity>& asked,
               std::vector<std::optional<double>>& given, std::vector<bool>& seen,
               std::string& error) {
  line = trimmed(without_comment(line));
  if (line.empty()) return true;
  // Only the first "=" splits; in "R_A = 1 = 2" the value is "1 = 2", which is no number.
  const auto equals = line.find('=');
  if (equals == std::string_view::npos)
    return refuse_line(error, number, "'" + std::string(line) + "' is not name = value");
  const std::string name(trimmed(line.substr(0, equals)));
  const int index = analysis::find_quantity(asked, name);
  if (index < 0) return refuse_line(error, number, "'" + name + "' is not asked for this problem");
  // Kept apart from `given` because a blank answer counts too: "R_A =" followed by "R_A = 5" is
  // given twice.
  if (seen[static_cast<size_t>(index)]) return refuse_line(error, number, name + " is given twice");
  seen[static_cast<size_t>(index)] = true;
  double value = 0.0;
  const std::string_view text = trimmed(line.substr(equals + 1));
  switch (read_answer_value(text, value)) {
    case AnswerRead::value:
      given[static_cast<size_t>(index)] = value;
      return true;
    case AnswerRead::empty:
      return true;
    case AnswerRead::malformed:
      break;
  }
  return refuse_line(error, number, name + ": '" + std::string(text) + "' is not a number");
}

}  // namespace

std::string answer_template(const std::vector<analysis::AskedQuantity>& asked,
                            const std::string& problem_line, analysis::Language language) {
  // problem_line must be a single line, since only its start gets a #.
  std::string out = "# " + problem_line + "\n" +
                    (language == analysis::Language::russian ? russian_comment : english_comment);
  for (const analysis::AskedQuantity& q : asked) out += q.name + " =\n";  // no trailing blank
  return out;
}

bool read_answer_sheet(std::string_view text, const std::vector<analysis::AskedQuantity>& asked,
                       std::vector<std::optional<double>>& given, std::string& error) {
  // Clears what an earlier reading left; after a false, the answers read before the bad line
  // remain.
  given.assign(asked.size(), std::nullopt);
  std::vector<bool> seen(asked.size(), false);
  size_t number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // Without a final newline `end` is npos, and substr takes all that is left.
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // trimmed does not remove '\r', so with CRLF line ends it would stay on the number and make it
    // malformed.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Blank and comment lines are counted too, from 1, so the number matches the line in the file.
    if (!read_line(line, ++number, asked, given, seen, error)) return false;
  }
  return true;
}

}  // namespace control
