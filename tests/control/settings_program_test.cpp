// The built program without a usable settings file: the stop line on the
// standard output, one line naming the file on the error output, status 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;

struct Ended {
  int status;
  std::string out, err;
};

// Runs `program args` in `dir` with the two outputs kept apart.
Ended run_headless(const fs::path& program, const fs::path& dir,
                   const std::string& args = "--headless") {
  const std::string command = "cd '" + dir.string() + "' && '" + program.string() + "' " +
                              args + " >out.txt 2>err.txt </dev/null";
  const int status = probe::shell_status(command);
  return {status, probe::read_text(dir / "out.txt"), probe::read_text(dir / "err.txt")};
}

// A copy of the program with no share/vergo beside it, and an empty
// working directory.
struct LonelyProgram {
  probe::ScratchDirectory scratch;
  fs::path root, program, work;
  explicit LonelyProgram(const std::string& name)
      : scratch("lonely-" + name),
        root(scratch.path),
        program(root / "bin" / "vergo"),
        work(root / "work") {
    fs::create_directories(root / "bin");
    fs::create_directories(work);
    fs::copy_file(fs::path(VERGO_BINARY_DIR) / "bin" / "vergo", program);
  }
};

TEST(SettingsProgram, MissingFileStopsWithStatusOne) {
  const LonelyProgram lonely("missing");
  const Ended e = run_headless(lonely.program, lonely.work);
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.out, "    Don't want  to  work  now!   Good  bay!\n");
  EXPECT_EQ(e.err, "vergo: settings file vergo_8.set found neither in the current directory "
                   "nor at " + (lonely.root / "share" / "vergo" / "vergo_8.set").string() +
                   "\n");
}

// The goodbye in the screens' language; the cause stays the program's line.
TEST(SettingsProgram, MissingFileSaysGoodbyeInEnglishWithLangEn) {
  const LonelyProgram lonely("missing-en");
  const Ended e = run_headless(lonely.program, lonely.work, "--headless --lang en");
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.out, "    Cannot work now.   Good  bye!\n");
  EXPECT_TRUE(e.err.starts_with("vergo: settings file vergo_8.set found neither")) << e.err;
}

TEST(SettingsProgram, UnreadableFileNamesRecordAndField) {
  const LonelyProgram lonely("unreadable");
  std::ofstream(lonely.work / "vergo_8.set", std::ios::binary) << "0 0\r\n002A2A00\r\n";
  const Ended e = run_headless(lonely.program, lonely.work);
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.out, "");
  EXPECT_EQ(e.err, "vergo: vergo_8.set: record 3: the file ends after 2 of its 12 records\n");
}

// analyze takes N from the settings file unless --grid gives it.
TEST(SettingsProgram, AnalyzeNeedsSettingsOnlyWithoutGrid) {
  const LonelyProgram lonely("analyze");
  const Ended missing = run_headless(lonely.program, lonely.work, "analyze");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "vergo: settings file vergo_8.set found neither in the current "
                         "directory nor at " +
                             (lonely.root / "share" / "vergo" / "vergo_8.set").string() + "\n");

  const Ended given = run_headless(lonely.program, lonely.work, "analyze --grid 60 --labels");
  EXPECT_EQ(given.status, 0) << given.err;
  EXPECT_NE(given.out.find("on its grid of 60 intervals:\n"), std::string::npos) << given.out;

  std::ofstream(lonely.work / "vergo_8.set", std::ios::binary) << "0 0\r\n";
  const Ended unreadable = run_headless(lonely.program, lonely.work, "analyze --json");
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_EQ(unreadable.out, "");
  EXPECT_EQ(unreadable.err,
            "vergo: vergo_8.set: record 2: the file ends after 1 of its 12 records\n");
}

}  // namespace
