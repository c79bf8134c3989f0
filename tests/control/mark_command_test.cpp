// `vergo mark`: the class table's grammar, and the built program on a class
// of 30 seeded students with planted mistakes: the marked table, the
// summary's counts, and tables refused with their line numbers, nothing
// written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "analysis/answer_checker.h"
#include "analysis/answer_quantities.h"
#include "analysis/checked_beam.h"
#include "analysis/exact_beam.h"
#include "analysis/exact_text.h"
#include "control/mark_class_table.h"
#include "control/picked_variant.h"
#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;

// One small text covers line ends, quoting and trimming together: CRLF and bare LF are mixed, a
// blank line sits between the rows, and one cell has blanks around its number.
TEST(ClassTable, CommasSemicolonsAndQuotes) {
  control::ClassTable table;
  std::vector<std::string> errors;
  ASSERT_TRUE(control::read_class_table(
      "student,variant,R_A,Mmax\r\n\"Иванов, И.\",3,\"36,7\",\r\n\nПетров,4, 12.5 ,\"\"\"x\"\"\"\n", table,
      errors))
      << errors.front();
  EXPECT_EQ(table.separator, ',');
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].cells, (std::vector<std::string>{"Иванов, И.", "3", "36,7", ""}));
  EXPECT_EQ(table.rows[1].line, 4);
  EXPECT_EQ(table.rows[1].cells[2], "12.5");
  EXPECT_EQ(table.rows[1].cells[3], "\"x\"");
  // Writing quotes a cell only when it holds the separator or a quote, and doubles the inner
  // quotes. The empty last cell stays as a trailing comma, so the column count survives.
  EXPECT_EQ(control::class_row_text(table.rows[0].cells, ','), "\"Иванов, И.\",3,\"36,7\",");
  EXPECT_EQ(control::class_row_text({"a\"b", "c"}, ','), "\"a\"\"b\",c");

  // A spreadsheet with decimal commas separates by semicolons.
  ASSERT_TRUE(control::read_class_table("student;variant;R_A\nИванов;3;36,7\n", table, errors));
  EXPECT_EQ(table.separator, ';');
  EXPECT_EQ(table.rows[0].cells[2], "36,7");
}

TEST(ClassTable, EveryFaultByItsLine) {
  control::ClassTable table;
  std::vector<std::string> errors;
  EXPECT_FALSE(control::read_class_table(
      "student,variant,R_A,R_B\na,1,2,3\nb,2,3\nc,3,\"4,5\nd,4,1,2,3\n", table, errors));
  EXPECT_EQ(errors, (std::vector<std::string>{"line 3: 3 cells, the header has 4",
                                              "line 4: a quote is not closed",
                                              "line 5: 5 cells, the header has 4"}));
  EXPECT_FALSE(control::read_class_table("name,variant,R_A\n", table, errors));
  // The list holds this one fault and not the three from the call before, so each read must start
  // with an empty error list.
  EXPECT_EQ(errors, (std::vector<std::string>{"line 1: the header must start with student,variant"}));
  EXPECT_FALSE(control::read_class_table("student,variant,R_A,R_A\n", table, errors));
  EXPECT_EQ(errors, (std::vector<std::string>{"line 1: R_A is a column twice"}));
  EXPECT_FALSE(control::read_class_table("\n\n", table, errors));
}

// ---- A class of 30 ------------------------------------------------------

constexpr uint64_t seed = 17;

// A name is a key of `verdict` exactly when the variant asks for that quantity, and `code` has a
// key only where the verdict is "wrong". A cell may be filled without either, so count asked
// quantities by `verdict`, never by `cells`.
struct Student {
  std::map<std::string, std::string> cells;          // R_A ... Mmax as typed
  std::map<std::string, std::string> verdict, code;  // expected, for the asked ones
};

// The right values of variant k of the mixed set of seed 17, by name.
std::map<std::string, double> right_values(int k) {
  // Picks the problem by seed and number, which must match the `--seed 17` and the variant cell
  // given to the program. Otherwise the answers would belong to other beams.
  control::VariantPick pick;
  pick.number = k;
  pick.set.seed = seed;
  const auto beam = analysis::checked_beam(analysis::analyse_exact_beam(control::picked_problem(pick)));
  std::map<std::string, double> values;
  for (const auto& q : analysis::asked_quantities(beam)) values[q.name] = q.right;
  return values;
}

// The order is that of the header written in the class test, and the cell positions there are
// computed from it, so the two must change together.
const std::vector<std::string> columns = {"R_A", "R_B", "M_A", "Qmax", "Mmax"};

// Student k answers variant k; every sixth is right throughout, the others
// each plant one mistake of their own kind.
Student student(int k) {
  const std::map<std::string, double> right = right_values(k);
  Student s;
  for (const std::string& name : columns) {
    if (!right.count(name)) continue;
    s.cells[name] = analysis::value_text(right.at(name));
    s.verdict[name] = "right";
  }
  // Overwrites the "right" entry made by the loop above, so it must run after it. Planting on an
  // asked name leaves the size of `verdict`, the asked count, unchanged.
  const auto plant = [&](const std::string& name, double value, const char* code) {
    s.cells[name] = analysis::value_text(value);
    s.verdict[name] = "wrong";
    s.code[name] = code;
  };
  // Only a beam on two supports asks for R_B; a cantilever asks for M_A instead. The 0.0 given to
  // `rb` is a filler that no cantilever branch uses.
  const bool supported = right.count("R_B") != 0;
  const double ra = right.at("R_A"), rb = supported ? right.at("R_B") : 0.0;
  switch (k % 6) {
    case 1:
      // Swapping reactions that agree within the tolerance would still be marked right, so such a
      // beam, like a cantilever, gets a wrong sign on Mmax instead.
      if (supported && !analysis::within_tolerance(ra, rb)) {
        plant("R_A", rb, "reactions_swapped");
        plant("R_B", ra, "reactions_swapped");
      } else {
        plant("Mmax", -right.at("Mmax"), "sign");
      }
      break;
    case 2:
      plant("Qmax", 1000 * right.at("Qmax"), "units");
      break;
    case 3:
      // An empty cell is "missing", not "wrong": it has no mistake code but still counts as asked,
      // so this student can be right in all but one.
      s.cells["Mmax"] = "";
      s.verdict["Mmax"] = "missing";
      break;
    case 4:
      // The value is 1.2 percent too large, for example 23.333 becomes 23.613. That must be far
      // enough off to be marked wrong, yet near enough to be told as rounding.
      plant(supported ? "R_B" : "M_A", 1.012 * (supported ? rb : right.at("M_A")), "rounding");
      break;
    case 5:
      plant("Mmax", -right.at("Mmax"), "sign");
      break;
    default:
      break;
  }
  // A value a cantilever does not ask, typed anyway: not counted.
  if (!supported && k % 4 == 0) s.cells["R_B"] = "5";
  return s;
}

// The CSV's cells split at commas (none of the test's cells hold one).
std::vector<std::string> split(const std::string& line) {
  // Starting with one empty cell keeps empty cells in place: "a,,b" gives three, and a trailing
  // comma gives an empty last one.
  std::vector<std::string> cells(1);
  for (const char c : line) {
    if (c == ',') cells.emplace_back();
    else if (c != '\r') cells.back() += c;
  }
  return cells;
}

TEST(MarkProgram, AClassOf30WithPlantedMistakes) {
  probe::ScratchDirectory dir("mark-class");
  std::string table = "student,variant,R_A,R_B,M_A,Qmax,Mmax\n";
  std::vector<Student> students;
  for (int k = 1; k <= 30; ++k) {
    students.push_back(student(k));
    table += "s" + std::to_string(k) + "," + std::to_string(k);
    // For a quantity not asked, `operator[]` adds an empty cell, which gives the row its blank
    // column. This is harmless, as the checks below go by `verdict`.
    for (const std::string& name : columns) table += "," + students.back().cells[name];
    table += "\n";
  }
  // The unnamed stream is closed at the end of this statement, so the whole table is on disk
  // before the program starts.
  std::ofstream(dir.path / "class.csv") << table;
  const probe::ProgramRun run = probe::run_vergo_words(
      "mark --seed 17 '" + (dir.path / "class.csv").string() + "' --out '" +
      (dir.path / "marked.csv").string() + "' --lang en");
  ASSERT_EQ(run.status, 0) << run.out;

  const std::string marked = probe::read_text(dir.path / "marked.csv");
  std::vector<std::string> lines;
  // Only lines ended by CRLF are collected, so a row ended by a bare LF would make the count fall
  // short of the header and 30 students.
  for (size_t at = 0, end; (end = marked.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(marked.substr(at, end - at));
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[0], "student,variant,R_A,R_A_verdict,R_A_mistake,R_B,R_B_verdict,R_B_mistake,"
                      "M_A,M_A_verdict,M_A_mistake,Qmax,Qmax_verdict,Qmax_mistake,Mmax,Mmax_verdict,"
                      "Mmax_mistake,right,asked");
  std::map<std::string, int> right_of, asked_of, made;
  for (int k = 1; k <= 30; ++k) {
    SCOPED_TRACE("student " + std::to_string(k));
    const Student& s = students[static_cast<size_t>(k - 1)];
    const std::vector<std::string> cells = split(lines[static_cast<size_t>(k)]);
    ASSERT_EQ(cells.size(), 19u);
    int right = 0;
    // Keyed by code so that a mistake counts once per student: swapped reactions carry the same
    // code in two columns but raise `made` by one.
    std::map<std::string, bool> mistakes;
    for (size_t c = 0; c < columns.size(); ++c) {
      const std::string& name = columns[c];
      const bool asked = s.verdict.count(name) != 0;
      // Each quantity takes three cells after student and variant. For Qmax, c = 3, the value is
      // in cell 11, the verdict in 12 and the mistake in 13; the two totals follow in 17 and 18.
      EXPECT_EQ(cells[2 + 3 * c + 1], asked ? s.verdict.at(name) : "") << name;
      EXPECT_EQ(cells[2 + 3 * c + 2], s.code.count(name) ? s.code.at(name) : "") << name;
      asked_of[name] += asked;
      right += asked && s.verdict.at(name) == "right";
      right_of[name] += asked && s.verdict.at(name) == "right";
      if (s.code.count(name)) mistakes[s.code.at(name)] = true;
    }
    EXPECT_EQ(cells[17], std::to_string(right));
    EXPECT_EQ(cells[18], std::to_string(s.verdict.size()));
    for (const auto& [code, _] : mistakes) ++made[code];
  }
  for (const std::string& name : columns)
    EXPECT_NE(run.out.find("  " + name + ": " + std::to_string(right_of[name]) + " of " +
                           std::to_string(asked_of[name]) + "\n"),
              std::string::npos)
        << name << "\n" << run.out;
  // Sign, units, rounding and swapped reactions must all occur. The last needs a two-support beam
  // with unequal reactions among variants 1, 7, 13, 19 and 25, so another seed could fail here.
  ASSERT_GE(made.size(), 4u);
  for (const auto& [code, count] : made)
    EXPECT_NE(run.out.find("  " + code + ": " + std::to_string(count) + " of 30\n"), std::string::npos)
        << code << "\n" << run.out;
}

TEST(MarkProgram, ARefusedTableWritesNothing) {
  probe::ScratchDirectory dir("mark-refused");
  const fs::path out = dir.path / "marked.csv";
  struct Row {
    std::string table;
    std::vector<std::string> lines;
  };
  // The first table has rows of the wrong length, the second has rows of the right length with bad
  // values. In the first, the good row for student a does not save the table.
  const Row rows[] = {
      {"student,variant,R_A\na,1,3\nb,2\nc,3,4,5\n",
       {"line 3: 2 cells, the header has 3", "line 4: 4 cells, the header has 3"}},
      {"student,variant,R_A\na,0,3\nb,501,1\nc,2,abc\n",
       {"line 2: variant '0' is not a whole number in 1 ... 500",
        "line 3: variant '501' is not a whole number in 1 ... 500", "line 4: R_A: 'abc' is not a number"}},
  };
  for (const Row& row : rows) {
    std::ofstream(dir.path / "class.csv") << row.table;
    const probe::ProgramRun run = probe::run_vergo_words(
        "mark --seed 17 '" + (dir.path / "class.csv").string() + "' --out '" + out.string() + "'");
    EXPECT_EQ(run.status, 2) << run.out;
    for (const std::string& line : row.lines)
      EXPECT_NE(run.out.find("class.csv: " + line + "\n"), std::string::npos) << line << run.out;
    EXPECT_FALSE(fs::exists(out));
    // The one entry left is class.csv itself, which each pass overwrites.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);  // no temporary left
  }
  struct Words {
    std::string words, line;
  };
  const Words commands[] = {
      {"mark class.csv", "vergo mark: --seed is required"},
      {"mark --seed 17", "vergo mark: no class table given"},
      {"mark --seed 17 --variant 3 x.csv", "vergo mark: option --variant is not for vergo mark"},
      {"mark --seed 17 --bogus x.csv", "vergo mark: unknown option '--bogus'"},
      {"mark --seed 17 nowhere.csv", "vergo mark: nowhere.csv: no such file"},
      {"mark --seed 17 /", "vergo mark: /: is a folder, not a file"},  // never an empty class
  };
  for (const Words& c : commands) {
    const probe::ProgramRun run = probe::run_vergo_words(c.words);
    EXPECT_EQ(run.status, 2) << c.words;
    // The message must be the first thing printed, so nothing may come before it.
    EXPECT_TRUE(run.out.starts_with(c.line)) << c.words << "\n" << run.out;
  }
  // A folder in the way of the marked table: status 1, and nothing else written.
  std::ofstream(dir.path / "class.csv") << "student,variant,R_A\na,1,3\n";
  // The loop above left nothing at this path, and the table just written is valid, so only placing
  // the result can fail. That gives status 1, where refused input gives 2.
  fs::create_directory(out);
  const probe::ProgramRun blocked = probe::run_vergo_words(
      "mark --seed 17 '" + (dir.path / "class.csv").string() + "' --out '" + out.string() + "'");
  EXPECT_EQ(blocked.status, 1) << blocked.out;
  EXPECT_TRUE(fs::is_directory(out));
}

}  // namespace
