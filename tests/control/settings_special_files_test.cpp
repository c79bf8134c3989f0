// Something named vergo_8.set in the current directory that is no readable
// file (a pipe, a device, a folder, a file without read permission) is the
// user's settings file gone wrong: the program names it and stops, at once,
// instead of waiting for a writer to the pipe or quietly taking the shipped
// settings in its place.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;

constexpr int status_fatal = 1;
constexpr const char* as_nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

// Status of one headless run in `dir` that presses one key, its error
// output in dir/err; a start-up that blocks ends with timeout's 124.
int run_one_key(const fs::path& dir, const std::string& prefix = "") {
  const std::string command = "cd '" + dir.string() + "' && " + prefix + "timeout 20 '" VERGO_BINARY_DIR
                              "/bin/vergo' --headless --keys Space >/dev/null 2>err </dev/null";
  return probe::shell_status(command);
}

struct SpecialFile {
  const char* kind;
  const char* cause;  // in the one error line
};

TEST(SpecialSettingsFiles, AreNamedAndStopTheProgram) {
  const probe::ScratchDirectory root("special-settings");
  const SpecialFile cases[] = {{"pipe", "is a pipe, not a file"},
                               {"device", "is a device, not a file"},
                               {"folder", "is a folder, not a file"}};
  for (const SpecialFile& c : cases) {
    const fs::path dir = root.path / c.kind;
    fs::create_directories(dir);
    const fs::path file = dir / "vergo_8.set";
    const std::string kind = c.kind;
    if (kind == "pipe") {
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    }
    if (kind == "device") fs::create_symlink("/dev/null", file);
    if (kind == "folder") fs::create_directory(file);
    EXPECT_EQ(run_one_key(dir), status_fatal) << kind;
    EXPECT_EQ(probe::read_text(dir / "err"), "vergo: vergo_8.set: " + std::string(c.cause) + "\n");
  }
}

TEST(SpecialSettingsFiles, WithoutReadPermissionIsNamed) {
  const probe::ScratchDirectory root("unreadable-settings");
  if (probe::shell_status(std::string(as_nobody) + "true") != 0) {
    GTEST_SKIP() << "cannot run the program as another user";
  }
  fs::permissions(root.path, fs::perms::all);
  const fs::path file = root.path / "vergo_8.set";
  fs::copy_file(VERGO_BINARY_DIR "/share/vergo/vergo_8.set", file);
  fs::permissions(file, fs::perms::owner_write);
  EXPECT_EQ(run_one_key(root.path, as_nobody), status_fatal);
  EXPECT_EQ(probe::read_text(root.path / "err"),
            "vergo: vergo_8.set: cannot be opened (Permission denied)\n");
}

}  // namespace
