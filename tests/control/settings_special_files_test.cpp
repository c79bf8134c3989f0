// A special file named vergo_8.set in the current directory (a pipe, a
// device, a folder) is passed over like a missing one: the program goes on
// with the shipped settings instead of waiting at start-up for a writer to
// the pipe, or reading a device as an empty or endless settings file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;

// Status of one headless run in `dir` that presses one key; a start-up that
// blocks ends with timeout's 124 instead of the script's 3.
int run_one_key(const fs::path& dir) {
  const std::string command = "cd '" + dir.string() + "' && timeout 20 '" VERGO_BINARY_DIR
                              "/bin/vergo' --headless --keys Space >/dev/null 2>&1 </dev/null";
  return probe::shell_status(command);
}

TEST(SpecialSettingsFiles, ArePassedOverForTheShippedOnes) {
  constexpr int status_keys_used_up = 3;
  const probe::ScratchDirectory root("special-settings");
  for (const char* kind : {"pipe", "device", "folder"}) {
    const fs::path dir = root.path / kind;
    fs::create_directories(dir);
    const fs::path file = dir / "vergo_8.set";
    const std::string k = kind;
    if (k == "pipe") {
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    }
    if (k == "device") fs::create_symlink("/dev/null", file);
    if (k == "folder") fs::create_directory(file);
    EXPECT_EQ(run_one_key(dir), status_keys_used_up) << kind;
  }
}

}  // namespace
