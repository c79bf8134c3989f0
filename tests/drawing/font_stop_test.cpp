// The diagrams need a font file: "*.FON" in the current directory, else the
// program's own fonts. Runs of a copy of the built program in a directory of
// its own, with the fonts taken away or put only in the current directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;

// bin/vergo and share/vergo/ without fonts, and an empty working directory.
struct Installation {
  probe::ScratchDirectory scratch;
  fs::path root, work;
  explicit Installation(const std::string& name) : scratch("drawing-" + name), root(scratch.path) {
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share/vergo/fonts");
    fs::create_directories(root / "work");
    work = root / "work";
    fs::copy_file(VERGO_BINARY_DIR "/bin/vergo", root / "bin/vergo");
    fs::copy_file(VERGO_SOURCE_DIR "/data/vergo_8.set", root / "share/vergo/vergo_8.set");
  }

  // Title key, type 1, then the diagrams item right of the preselected one.
  int run_to_diagrams(const std::string& more_keys, const std::string& options = "") const {
    const std::string command = "cd '" + work.string() + "' && '" + (root / "bin/vergo").string() +
                                "' --headless " + options + " --keys 'enter enter right enter " +
                                more_keys + "' >stdout.txt 2>stderr.txt";
    return probe::shell_status(command);
  }

  std::string output(const char* name) const { return probe::read_text(work / name); }
};

TEST(FontStop, NoFontFileStopsWithTheLineAndStatusOne) {
  Installation installed("nofonts");
  EXPECT_EQ(installed.run_to_diagrams("end enter"), 1);
  EXPECT_EQ(installed.output("stdout.txt"), "    Don't want  to  work  now!   Good  bay!\n");
  const std::string error = installed.output("stderr.txt");
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  EXPECT_NE(error.find("*.FON"), std::string::npos) << error;
  EXPECT_NE(error.find((installed.root / "bin/../share/vergo/fonts").string()), std::string::npos)
      << "names the program's own font pattern: " << error;
}

TEST(FontStop, TheGoodbyeSpeaksTheScreensLanguage) {
  Installation installed("nofonts-en");
  EXPECT_EQ(installed.run_to_diagrams("end enter", "--lang en"), 1);
  EXPECT_EQ(installed.output("stdout.txt"), "    Cannot work now.   Good  bye!\n");
  EXPECT_NE(installed.output("stderr.txt").find("*.FON"), std::string::npos);
}

TEST(FontStop, AnInvalidFontFileIsNamedAsInvalid) {
  Installation installed("badfont");
  {
    std::FILE* bad = std::fopen((installed.work / "BROKEN.FON").c_str(), "wb");
    ASSERT_NE(bad, nullptr);
    std::fputs("MZ but no font in here", bad);
    std::fclose(bad);
  }
  EXPECT_EQ(installed.run_to_diagrams("end enter"), 1);
  const std::string error = installed.output("stderr.txt");
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  EXPECT_NE(error.find("(invalid: ./BROKEN.FON: "), std::string::npos) << error;
}

TEST(FontStop, AFontFileInTheCurrentDirectoryIsEnough) {
  Installation installed("localfont");
  for (const auto& entry : fs::directory_iterator(VERGO_BINARY_DIR "/share/vergo/fonts")) {
    fs::copy_file(entry.path(), installed.work / entry.path().filename());
  }
  EXPECT_EQ(installed.run_to_diagrams("end enter"), 0) << installed.output("stderr.txt");
  EXPECT_EQ(installed.output("stdout.txt"), "");
}

}  // namespace
