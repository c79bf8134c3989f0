// The settings file's fields as the reader sees them: blanks, commas, short
// lines, the hexadecimal colour, line ends, and every refusal with its place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "control/settings_file.h"
#include "platform/session.h"
#include "support/program_runs.h"

namespace {

using control::DisplaySettings;

// Feeds settings files built in memory to control::read_settings and checks the values or the
// error text that come back. Twelve good records are the base; file_with joins them with one
// record swapped, and read_ok parses the result and hands the settings to the integer, hexadecimal
// and length checks. Refusals call the reader directly, because they need its false return and
// exact message. The last two tests put files on disk to check the search order and the exit
// status of load_settings.
const std::vector<std::string> base_records = {
    "         0         0", "002A2A00",          "    2   14",
    "   15    7    1",      "   12   15",        "   10   14",
    "   13   15",           "   14   15   14   15   12",
    "   15   14",           "    1   15   14   12",
    "   14    0   13    9    5   15",           "   60  100  240    0",
};

// The base file with record `record` (1-based, 0 for none) replaced.
std::string file_with(int record, const std::string& line, const char* end = "\r\n") {
  std::string bytes;
  // The line end is added whichever text is chosen, so replacing a record with "" leaves a blank
  // record in place and the file still has twelve.
  for (int r = 1; r <= 12; ++r) bytes += (r == record ? line : base_records[r - 1]) + end;
  return bytes;
}

DisplaySettings read_ok(const std::string& bytes) {
  DisplaySettings s;
  std::string error;
  // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value;
  // after a failed read the caller still gets s and its own checks run too.
  EXPECT_TRUE(control::read_settings(bytes, s, error)) << error;
  return s;
}

TEST(SettingsFile, BaseFileFillsEveryRecord) {
  // Both line ends must give the same values: a carriage return left on a record must not be taken
  // for part of its last field.
  for (const char* end : {"\r\n", "\n"}) {
    const DisplaySettings s = read_ok(file_with(0, "", end));
    EXPECT_EQ(s.background_colour, 0x002A2A00u);
    EXPECT_EQ(s.type_screen_mode, 2);
    EXPECT_EQ(s.type_menu_highlight_colour, 14);
    EXPECT_EQ(s.dimension_text_colour, 1);
    EXPECT_EQ(s.moment_text_colour, 15);
    EXPECT_EQ(s.insert_mark_colour, 12);
    EXPECT_EQ(s.hint_colour, 14);
    EXPECT_EQ(s.menu_highlight_frame_colour, 12);
    EXPECT_EQ(s.diagram_hatch_step, 5);
    EXPECT_EQ(s.diagram_label_colour, 15);
    EXPECT_EQ(s.beam_x, 60);
    EXPECT_EQ(s.beam_y, 100);
    EXPECT_EQ(s.grid_intervals, 240);
  }
}

TEST(SettingsFile, IntegerFields) {
  struct Case {
    const char* record3;
    int16_t mode, colour;
  };
  // Fields here are five columns wide unless a comma cuts one short. " 1 2     7" splits into " 1
  // 2 " and "    7", hence 12 and 7; in "1,2" the second field starts right after the comma.
  const Case cases[] = {
      {"1,2", 1, 2},              // a comma ends a field early
      {" 1 2     7", 12, 7},      // blanks inside a field are ignored
      {"\t1\t2\t 3", 12, 3},      // so are tabs
      {"    2", 2, 0},            // a short line: missing fields read 0
      {"", 0, 0},
      {"   -5  + 3", -5, 3},
      {"32767-9999", 32767, -9999},
      {"    -", 0, 0},            // a sign alone
      {"    1    2 junk", 1, 2},  // beyond the last field nothing is read
      {",,", 0, 0},
  };
  for (const Case& c : cases) {
    const DisplaySettings s = read_ok(file_with(3, c.record3));
    EXPECT_EQ(s.type_screen_mode, c.mode) << '"' << c.record3 << '"';
    EXPECT_EQ(s.type_menu_highlight_colour, c.colour) << '"' << c.record3 << '"';
  }
}

TEST(SettingsFile, HexadecimalBackground) {
  struct Case {
    const char* record2;
    uint32_t value;
  };
  // The field is eight columns wide. Unlike in the integer fields, a blank after the first digit
  // counts as a digit: "2A0000" gives 0x2A0000, but two trailing blanks shift it to 0x2A000000. In
  // "FFFFFFFF99" the 99 lies past column 8 and is not read.
  const Case cases[] = {
      {"2A0000", 0x2A0000},     // the digits read are the low-order ones
      {"2A0000  ", 0x2A000000}, // a blank after the first digit is a 0
      {"  00 2a ", 0x2A0},      // leading blanks and zeros are skipped
      {"FFFFFFFF99", 0xFFFFFFFF},
      {"", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(read_ok(file_with(2, c.record2)).background_colour, c.value) << c.record2;
}

TEST(SettingsFile, OnlyTwelveLinesAreRead) {
  EXPECT_EQ(read_ok(file_with(0, "") + "garbage\r\nmore\r\n").grid_intervals, 240);
  // The last record may lack its line end.
  std::string bytes = file_with(0, "");
  // Cuts exactly the two bytes of the default "\r\n"; with another line end the count would have
  // to change.
  bytes.resize(bytes.size() - 2);
  EXPECT_EQ(read_ok(bytes).grid_intervals, 240);
  // Record 12 ending after column 15: the unused fourth value reads 0.
  EXPECT_EQ(read_ok(file_with(12, "   60  100  240")).grid_intervals, 240);
}

TEST(SettingsFile, RefusalsNameRecordFieldAndCause) {
  struct Case {
    std::string bytes;
    const char* error;
  };
  std::string eleven;
  // Built by hand because file_with always writes all twelve records.
  for (int r = 1; r <= 11; ++r) eleven += base_records[r - 1] + "\r\n";
  // The column reported depends on the cause. A bad character or an overflow points at the
  // character itself, so 32768 fails at column 5, its last digit. A value out of range points at
  // the start of its field: column 11 in fixed columns, but column 8 in "60,100,-3", where the
  // commas close up the fields before it.
  const Case cases[] = {
      {eleven, "record 12: the file ends after 11 of its 12 records"},
      {"", "record 1: the file ends after 0 of its 12 records"},
      {file_with(4, "   15    x    1"),
       "record 4, field 2 (dimension_colour), column 10: 'x' is not allowed in a number"},
      {file_with(3, "  2-     1"),
       "record 3, field 1 (type_screen_mode), column 4: '-' is a misplaced sign"},
      {file_with(5, "32768"),
       "record 5, field 1 (force_colour), column 5: the number is too large for 16 bits"},
      {file_with(2, "002G2A00"),
       "record 2, field 1 (background_colour), column 4: 'G' is not a hexadecimal digit"},
      {file_with(12, "   60  100    0"),
       "record 12, field 3 (grid_intervals), column 11: 0 is outside 1 ... 640"},
      {file_with(12, "   60  100  641"),
       "record 12, field 3 (grid_intervals), column 11: 641 is outside 1 ... 640"},
      {file_with(12, "60,100,-3"),  // commas move the field's start
       "record 12, field 3 (grid_intervals), column 8: -3 is outside 1 ... 640"},
  };
  for (const Case& c : cases) {
    DisplaySettings s;
    std::string error;
    EXPECT_FALSE(control::read_settings(c.bytes, s, error));
    EXPECT_EQ(error, c.error);
  }
  // Both ends of the range 1 ... 640 are themselves accepted.
  EXPECT_EQ(read_ok(file_with(12, "   60  100    1")).grid_intervals, 1);
  EXPECT_EQ(read_ok(file_with(12, "   60  100  640")).grid_intervals, 640);
}

// A scratch directory with the files a test needs.
struct Scratch {
  // Must stay declared before dir: members are initialised in declaration order, and dir is copied
  // from scratch.path.
  probe::ScratchDirectory scratch;
  std::filesystem::path dir;
  explicit Scratch(const char* name) : scratch(std::string("settings-") + name), dir(scratch.path) {}
  std::string write(const char* name, const std::string& bytes) const {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before its path is returned.
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  }
};

TEST(SettingsFile, CurrentDirectoryComesBeforeFallback) {
  const Scratch scratch("lookup");
  const std::string here = scratch.write("here.set", file_with(12, "   60  100  100"));
  const std::string there = scratch.write("there.set", file_with(12, "   60  100  200"));
  const std::string nowhere = (scratch.dir / "nowhere.set").string();
  DisplaySettings s;
  std::string message;
  // Both files exist and differ only in the grid, 100 against 200, so the value read shows which
  // one was used.
  ASSERT_EQ(control::find_and_read_settings(here, there, s, message),
            control::SettingsLookup::read);
  EXPECT_EQ(s.grid_intervals, 100);
  ASSERT_EQ(control::find_and_read_settings(nowhere, there, s, message),
            control::SettingsLookup::read);
  EXPECT_EQ(s.grid_intervals, 200);
  // The added "2" makes the two absent paths differ, so the message can be seen to name the second
  // one.
  ASSERT_EQ(control::find_and_read_settings(nowhere, nowhere + "2", s, message),
            control::SettingsLookup::missing);
  EXPECT_EQ(message, "settings file vergo_8.set found neither in the current directory "
                     "nor at " + nowhere + "2");
  // A file that is present but bad ends the search: the good fallback is not tried, and the
  // message starts with the bad file's path.
  const std::string bad = scratch.write("bad.set", file_with(4, "   1a"));
  ASSERT_EQ(control::find_and_read_settings(bad, there, s, message),
            control::SettingsLookup::unreadable);
  EXPECT_EQ(message, bad +
                         ": record 4, field 1 (beam_colour), column 5: 'a' is not allowed "
                         "in a number");
}

TEST(SettingsFileDeathTest, UnreadableFileEndsWithStatusOne) {
  const Scratch scratch("death");
  scratch.write("vergo_8.set", file_with(7, "   13   1!"));
  const auto cwd = std::filesystem::current_path();
  // load_settings is given no path, so the bad file has to lie in the current directory, which the
  // child process of the death test inherits.
  std::filesystem::current_path(scratch.dir);
  EXPECT_EXIT(
      {
        platform::start_headless_session();
        DisplaySettings s;
        control::load_settings(s);
      },
      testing::ExitedWithCode(1),
      "vergo_8.set: record 7, field 2 \\(moment_text_colour\\), column 10: '!' is not "
      "allowed in a number");
  // Put back for later tests in the same process; the check above is an EXPECT, so this line is
  // reached even when it fails.
  std::filesystem::current_path(cwd);
}

}  // namespace
