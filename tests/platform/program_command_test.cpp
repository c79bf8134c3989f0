// The built program run as a user scripts it: headless with a key script and
// screenshots, the end of the script, and refusals of a bad command line.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/png_reader.h"
#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;
using probe::PngFile;
using probe::read_png;

struct ProcessRun {
  int status = -1;
  std::string out, err;
};

// Runs vergo with these arguments in a fresh directory of its own.
ProcessRun run_vergo(const std::string& name, const std::string& arguments, fs::path& dir,
                     const std::string& environment = "") {
  dir = fs::path(VERGO_BINARY_DIR) / "platform_runs" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string command = "cd '" + dir.string() + "' && " + environment + " '" + VERGO_BINARY_DIR +
                              "/bin/vergo' " + arguments + " >out.txt 2>err.txt";
  ProcessRun run;
  run.status = probe::shell_status(command);
  run.out = probe::read_text(dir / "out.txt");
  run.err = probe::read_text(dir / "err.txt");
  return run;
}

TEST(ProgramCommand, HeadlessScriptEndsWithTheScreenshotAndStatus3) {
  fs::path dir;
  const ProcessRun run = run_vergo("script_end", "--headless --keys 'shot:first.png' --screenshot last.png", dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "vergo: key script ended\n");
  for (const char* name : {"first.png", "last.png"}) {
    const PngFile png = read_png((dir / name).string());
    ASSERT_TRUE(png.read) << name;
    EXPECT_EQ(png.width, 640u);
    EXPECT_EQ(png.height, 350u);
    EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
    ASSERT_EQ(png.palette.size(), 16u);
    // The title screen waits for its key on the cyan background value.
    EXPECT_EQ(png.palette[0], (std::array<uint8_t, 3>{0, 170, 170})) << name;
    EXPECT_EQ(png.palette[12], (std::array<uint8_t, 3>{255, 85, 85})) << name;
    for (const auto& row : png.rows) {
      for (uint8_t index : row) ASSERT_LT(index, 16) << name;
    }
  }
  // Nothing changed between the shot and the end of the script.
  EXPECT_EQ(read_png((dir / "first.png").string()).rows, read_png((dir / "last.png").string()).rows);
}

TEST(ProgramCommand, BadCommandLinesExit2BeforeAnyScreen) {
  struct Case {
    const char* arguments;
    const char* named;
  };
  const Case cases[] = {
      {"--headless --keys 'Enter Bogus' --screenshot s.png", "'Bogus'"},
      {"--headless --keys 'text:€' --screenshot s.png", "'text:€'"},
      {"--headless --bogus --screenshot s.png", "'--bogus'"},
      {"--headless stray --screenshot s.png", "'stray'"},
      {"--headless --screenshot s.png --keys", "--keys"},
      {"--headless --lang fr --screenshot s.png", "--lang"},
      {"--headless --lang=EN --screenshot s.png", "--lang"},
      {"--headless --screenshot s.png --lang", "--lang"},
  };
  int n = 0;
  for (const Case& c : cases) {
    fs::path dir;
    const ProcessRun run = run_vergo("bad_" + std::to_string(n++), c.arguments, dir);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_FALSE(fs::exists(dir / "s.png")) << c.arguments;
  }
}

// --lang ru is the program without the option, to the byte; --lang en
// changes the words of the same screen and nothing of its size or palette.
TEST(ProgramCommand, LangChoosesTheScreensLanguage) {
  const char* keys = "--headless --keys 'Enter Enter Right Enter shot:s.png End Enter'";
  std::vector<uint8_t> shots[3];
  const char* options[3] = {"", "--lang ru", "--lang=en"};
  for (int i = 0; i < 3; ++i) {
    fs::path dir;
    const ProcessRun run = run_vergo("lang_" + std::to_string(i), std::string(options[i]) + " " + keys, dir);
    EXPECT_EQ(run.status, 0) << options[i] << ": " << run.err;
    shots[i] = probe::read_bytes(dir / "s.png");
    ASSERT_FALSE(shots[i].empty()) << options[i];
  }
  EXPECT_EQ(shots[1], shots[0]);
  EXPECT_NE(shots[2], shots[0]);
}

TEST(ProgramCommand, HelpAndVersionExit0) {
  fs::path dir;
  ProcessRun run = run_vergo("help", "--help", dir);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("--headless"), std::string::npos);
  EXPECT_NE(run.out.find("--keys"), std::string::npos);
  run = run_vergo("version", "--version", dir);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("vergo ", 0), 0u) << run.out;
}

TEST(ProgramCommand, NoDisplayIsOneLineNamingHeadless) {
  fs::path dir;
  // Without any display variable; the time limit only guards against a
  // text console where a full-screen display would open and wait.
  const ProcessRun run = run_vergo("no_display", "", dir, "timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

}  // namespace
