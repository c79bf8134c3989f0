// What reaches the standard output is checked to the last flush and close:
// every command run with its output on a full device, on a full disk and
// with it closed says so in one line and fails; failed screenshots have a
// status of their own and keep the old picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/png_reader.h"
#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;

const std::string vergo = VERGO_BINARY_DIR "/bin/vergo";

struct Outcome {
  int status;
  std::string err;
};

// vergo ARGS with the standard output redirected as `output` says, in dir.
Outcome run(const fs::path& dir, const std::string& args, const std::string& output) {
  const int status = probe::shell_status("cd '" + dir.string() + "' && '" + vergo + "' " + args +
                                         " " + output + " 2>err.txt");
  return {status, probe::read_text(dir / "err.txt")};
}

struct Command {
  const char* args;
  bool writes_output;  // a command that writes nothing has nothing to lose
};

constexpr Command commands[] = {
    {"analyze --grid 60", true},
    {"analyze --grid 60 --json --points --steps", true},
    {"analyze --help", true},
    {"--help", true},
    {"--version", true},
    {"--list-fonts", true},
    {"variants --count 1 --seed 1 --out out", true},
    {"variants --help", true},
    {"--headless --keys 'Enter Enter End Enter'", false},
};

TEST(StandardOutput, LostOutputIsOneLineAndStatusFiveForEveryCommand) {
  const probe::ScratchDirectory dir("lost-output");
  fs::create_directory(dir.path / "out");
  const struct {
    const char* output;
    const char* cause;
  } losses[] = {{">/dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
  for (const Command& command : commands) {
    EXPECT_EQ(run(dir.path, command.args, ">/dev/null").status, 0) << command.args;
    for (const auto& loss : losses) {
      const Outcome lost = run(dir.path, command.args, loss.output);
      const std::string label = std::string(command.args) + " " + loss.output;
      if (!command.writes_output) {
        EXPECT_EQ(lost.status, 0) << label << ": " << lost.err;
        continue;
      }
      EXPECT_EQ(lost.status, 5) << label;
      EXPECT_EQ(lost.err, std::string("vergo: cannot write standard output: ") + loss.cause + "\n")
          << label;
    }
  }
  // A refusal keeps its own status; the lost output is said too.
  const Outcome refused = run(dir.path, "analyze --grid 60 --force 20@7", ">/dev/full");
  EXPECT_EQ(refused.status, 1);
}

bool can_mount_tmpfs() {
  return probe::shell_status("unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs /mnt' "
                             "2>/dev/null") == 0;
}

// Runs script in a mount namespace with a 64 KiB file system at dir/disk.
void on_small_disk(const fs::path& dir, const std::string& script) {
  fs::create_directory(dir / "disk");
  ASSERT_EQ(probe::shell_status("cd '" + dir.string() +
                                "' && unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs disk && " +
                                script + "'"),
            0);
}

TEST(StandardOutput, FullDiskCutsNoReportSilently) {
  if (!can_mount_tmpfs()) GTEST_SKIP() << "no mount namespace here (needs root)";
  const probe::ScratchDirectory dir("full-disk-output");
  // The JSON with every point of 640 is some 60 KB, beside 32 KB already there.
  on_small_disk(dir.path, "head -c 32768 /dev/zero >disk/fill && \"" + vergo +
                              "\" analyze --grid 640 --json --points >disk/a.json "
                              "2>err.txt; echo $? >status.txt");
  EXPECT_EQ(probe::read_text(dir.path / "status.txt"), "5\n");
  EXPECT_EQ(probe::read_text(dir.path / "err.txt"),
            "vergo: cannot write standard output: No space left on device\n");
}

TEST(Screenshots, FailedShotEndsTheRunWithStatusFourAndItsCause) {
  const probe::ScratchDirectory dir("failed-shot");
  const struct {
    const char* args;
    const char* line;
  } cases[] = {
      {"--headless --keys 'shot:missing/a.png End Enter'",
       "vergo: missing/a.png: cannot write the screenshot: No such file or directory\n"},
      {"--headless --keys 'Enter' --screenshot missing/b.png",
       "vergo: missing/b.png: cannot write the screenshot: No such file or directory\n"},
      {"--headless --keys 'shot:. End Enter'",
       "vergo: .: cannot write the screenshot: Is a directory\n"},
  };
  for (const auto& c : cases) {
    const Outcome failed = run(dir.path, c.args, ">/dev/null");
    EXPECT_EQ(failed.status, 4) << c.args;
    EXPECT_EQ(failed.err, c.line) << c.args;
  }
}

TEST(Screenshots, FullDiskKeepsTheOldPictureWhole) {
  if (!can_mount_tmpfs()) GTEST_SKIP() << "no mount namespace here (needs root)";
  const probe::ScratchDirectory dir("full-disk-shot");
  // The diagrams view, then the title screen over it once the disk is full.
  on_small_disk(dir.path, "\"" + vergo + "\" --headless --keys \"Enter Enter Right Enter "
                          "shot:disk/s.png End Enter\" && cp disk/s.png before.png && "
                          "cat /dev/zero >disk/fill 2>/dev/null; \"" + vergo +
                          "\" --headless --keys shot:disk/s.png 2>err.txt; echo $? >status.txt; "
                          "cp disk/s.png after.png; ls -A disk >names.txt");
  EXPECT_EQ(probe::read_text(dir.path / "status.txt"), "4\n");
  EXPECT_EQ(probe::read_text(dir.path / "err.txt"),
            "vergo: disk/s.png: cannot write the screenshot: No space left on device\n");
  EXPECT_EQ(probe::read_bytes(dir.path / "after.png"), probe::read_bytes(dir.path / "before.png"));
  EXPECT_TRUE(probe::read_png((dir.path / "after.png").string()).read);
  EXPECT_EQ(probe::read_text(dir.path / "names.txt"), "fill\ns.png\n");  // no temporary left
}

}  // namespace
