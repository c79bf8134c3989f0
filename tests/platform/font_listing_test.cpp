// `vergo --list-fonts [PATTERN]` run as a process: the program's own fonts
// found from any directory, other Windows fonts listed as they are, and
// exit status 1 with a reason when nothing is found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "font_test_files.h"
#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;

// The outcome of one run; the status stays -1 until the command has been run.
struct ListingRun {
  int status = -1;
  std::vector<std::string> lines;  // standard output
  std::string errors;
};

// Runs the program in directory with the arguments, output into files there.
ListingRun list_fonts(const fs::path& directory, const std::string& arguments) {
  // The cd comes first, so both output files land in the directory, where they are read back
  // below. The arguments go to the shell as they are: a pattern needs its own quotes, or the shell
  // would expand it before the program sees it.
  const std::string command = "cd '" + directory.string() + "' && '" VERGO_BINARY_DIR
                              "/bin/vergo' --list-fonts " + arguments + " >out.txt 2>err.txt";
  ListingRun run;
  run.status = probe::shell_status(command);
  std::istringstream out(probe::read_text(directory / "out.txt"));
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  run.errors = probe::read_text(directory / "err.txt");
  return run;
}

class FontListing : public ::testing::Test {
 protected:
  // Must stay above directory, which is initialised from its path; members are set up in the order
  // they are declared.
  probe::ScratchDirectory scratch{"list-fonts"};
  const fs::path directory = scratch.path;
};

TEST_F(FontListing, DefaultIsTheProgramsOwnFontsFromAnyDirectory) {
  // The scratch directory holds no font, so the program has to fall back on its own.
  const ListingRun run = list_fonts(directory, "");
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 8u);
  EXPECT_EQ(run.lines.front(),
            "TMSRMN.FON       Tms Rmn              height  10  width   4  characters  32-255");
  EXPECT_NE(run.lines.back().find("height  40"), std::string::npos) << run.lines.back();
}

TEST_F(FontListing, FontsInTheCurrentDirectoryComeFirst) {
  fs::copy_file(font_test::wine_fonts_dir + "/coure.fon", directory / "COURE.FON");
  const ListingRun run = list_fonts(directory, "");
  EXPECT_EQ(run.status, 0) << run.errors;
  // One line, not nine: a font found here replaces the program's own fonts instead of being listed
  // ahead of them.
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_EQ(run.lines[0],
            "COURE.FON        Courier              height  13  width   8  characters  32-255");
}

TEST_F(FontListing, ListsOtherWindowsFontsAndNamesSkippedFiles) {
  fs::copy_file(font_test::wine_fonts_dir + "/sserife.fon", directory / "sserife.fon");
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the program runs. At 19 bytes it has the right first letters but ends long before an MZ header
  // would.
  std::ofstream(directory / "broken.fon") << "MZ but nothing more";
  // The pattern is in capitals and the files are not, so this also shows that case is ignored.
  const ListingRun run = list_fonts(directory, "'" + (directory / "*.FON").string() + "'");
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // The name column is 17 characters wide and the typeface has 13, which makes 30.
    EXPECT_EQ(run.lines[i].substr(0, 30), "sserife.fon      MS Sans Serif") << run.lines[i];
  }
  EXPECT_NE(run.lines[2].find("height  20"), std::string::npos) << run.lines[2];
  // The broken file is named among the errors, yet the status above stays 0 because other fonts
  // were found.
  EXPECT_NE(run.errors.find("broken.fon: not an MZ executable"), std::string::npos) << run.errors;
}

TEST_F(FontListing, NothingFoundExitsWithOne) {
  std::ofstream(directory / "broken.fon") << "garbage";
  const ListingRun run = list_fonts(directory, "'" + (directory / "*.fon").string() + "'");
  // The program's own fonts don't stand in when a given pattern finds nothing usable.
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.lines.empty());
  EXPECT_NE(run.errors.find("no fonts found"), std::string::npos) << run.errors;
}

}  // namespace
