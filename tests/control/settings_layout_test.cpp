// The settings layout walked against the shipped vergo_8.set: each field cut
// from its columns reads as the value the reader stored in its member, and
// every member of DisplaySettings is filled by exactly one field.
#include "control/settings_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/settings_file.h"

namespace {

using control::FieldForm;
using control::SettingsField;

// Checks the layout table against the reader and the settings file in the source tree.
// shipped_lines supplies that file's records without line ends; the first test parses them with
// read_settings, then cuts the same text by the table's widths and compares each number with the
// member the field points to. The second test needs no file: it checks the table's numbering and
// that no member is filled twice.
std::vector<std::string> shipped_lines() {
  std::ifstream in(std::string(VERGO_SOURCE_DIR) + "/data/vergo_8.set", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // The first test adds "\r\n" to each line again, so a carriage return kept here would be
    // doubled.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(SettingsLayout, EachFieldsColumnsInTheShippedFileReadAsItsMember) {
  const std::vector<std::string> lines = shipped_lines();
  ASSERT_EQ(lines.size(), static_cast<size_t>(control::settings_record_count));
  std::stringstream bytes;
  for (const std::string& line : lines) bytes << line << "\r\n";
  control::DisplaySettings settings;
  std::string error;
  ASSERT_TRUE(control::read_settings(bytes.str(), settings, error)) << error;

  size_t column = 0;
  int record = 0;
  // Columns are summed from the widths, which works only while the table lists each record's
  // fields together and from left to right.
  for (const SettingsField& field : control::settings_layout()) {
    if (field.record != record) column = 0;
    record = field.record;
    const std::string text =
        lines[static_cast<size_t>(record - 1)].substr(column, control::field_width(field.form));
    column += control::field_width(field.form);
    const int base = field.form == FieldForm::hexadecimal ? 16 : 10;
    // stoll skips leading blanks but stops at a blank after a digit and throws on an empty field,
    // so the shipped file must keep plain, right-aligned numbers. Fields without a member are
    // parsed too.
    const long long in_file = std::stoll(text, nullptr, base);
    if (field.member) {
      EXPECT_EQ(settings.*field.member, in_file) << field.name;
    }
    if (field.wide_member) {
      EXPECT_EQ(settings.*field.wide_member, in_file) << field.name;
    }
  }
  EXPECT_EQ(settings.grid_intervals, 240) << "the shipped grid, by name";
}

TEST(SettingsLayout, FillsEveryMemberOnceAndNumbersTheFieldsOfEachRecord) {
  std::vector<int16_t control::DisplaySettings::*> members;
  int wide_members = 0;
  for (const SettingsField& field : control::settings_layout()) {
    const auto& fields = control::settings_record(field.record);
    // Compares addresses, not contents: settings_record must refer to the very elements of
    // settings_layout, with field numbers counted from 1.
    EXPECT_EQ(&fields[static_cast<size_t>(field.field - 1)], &field) << field.name;
    if (field.wide_member) ++wide_members;
    if (!field.member) continue;
    // Pointers to members can be compared for equality but not ordered, hence a list searched in
    // full instead of a set.
    for (auto seen : members) EXPECT_NE(seen, field.member) << field.name << " filled twice";
    members.push_back(field.member);
  }
  // The 32 values of DisplaySettings: 31 of 16 bits and the background colour.
  EXPECT_EQ(members.size(), 31u);
  EXPECT_EQ(wide_members, 1);
  EXPECT_EQ(control::settings_layout().size(), 35u) << "three fields are read and not kept";
}

}  // namespace
