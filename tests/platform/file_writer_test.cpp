// The one way files are written: beside the target, with the user's umask,
// replacing (never following) what stands at the name, and leaving the old
// file and no temporary behind when a step fails.
#include "platform/file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;

// Yields bare names one level deep. The set makes directory order irrelevant, so a whole-set
// comparison exposes a leftover temporary as an extra name.
std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    names.insert(e.path().filename().string());
  return names;
}

TEST(FileWriter, ReplacesWhatStandsAtTheNameWithTheUsersUmask) {
  const probe::ScratchDirectory dir("file-writer");
  // The link case points here: a writer that followed the link would turn "keep" into "new".
  const fs::path victim = dir.path / "victim";
  { std::ofstream(victim) << "keep"; }
  // The umask belongs to the whole process, so the old one is put back after the loop.
  const mode_t old_mask = umask(027);
  const struct {
    const char* name;
    const char* planted;  // what stands there first
  } cases[] = {{"new.png", ""}, {"old.png", "file"}, {"link.png", "link"}, {"fifo.png", "fifo"}};
  for (const auto& c : cases) {
    const fs::path path = dir.path / c.name;
    const std::string planted = c.planted;
    // Longer than "new", so overwriting in place without truncating would leave a tail.
    if (planted == "file") std::ofstream(path) << "an older and longer picture";
    if (planted == "link") fs::create_symlink(victim, path);
    // Opening a FIFO for writing blocks until a reader comes, so a writer that opened the name
    // itself would hang here.
    if (planted == "fifo") {
      ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
    }
    std::string error;
    ASSERT_TRUE(platform::write_file(path.string(), "new", error)) << c.name << ": " << error;
    // symlink_status does not follow links, so a link still standing at the name would show as a
    // symlink, not as the regular file behind it.
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular) << c.name;
    EXPECT_EQ(probe::read_text(path), "new") << c.name;
    struct stat info = {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // 0666 with the bits of 027 cleared is 0640; a temporary left at mode 0600 would fail here.
    EXPECT_EQ(info.st_mode & 0777, 0640u) << c.name;
  }
  umask(old_mask);
  EXPECT_EQ(probe::read_text(victim), "keep");
  EXPECT_EQ(names_in(dir.path), (std::set<std::string>{"victim", "new.png", "old.png", "link.png",
                                                       "fifo.png"}));
}

TEST(FileWriter, FailureLeavesTheOldFileAndNoTemporary) {
  const probe::ScratchDirectory dir("file-writer-failed");
  // The inner folder keeps "taken" from being empty, so its survival can be checked as well.
  fs::create_directories(dir.path / "taken" / "inside");  // a folder with files stands at the name
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {(dir.path / "taken").string(), (dir.path / "taken").string() + ": Is a directory"},
      {(dir.path / "missing" / "a.png").string(),
       (dir.path / "missing" / "a.png").string() + ": No such file or directory"},
      {(dir.path / "taken" / ".").string(), (dir.path / "taken" / ".").string() + ": Is a directory"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(platform::write_file(c.path, "new", error)) << c.path;
    EXPECT_EQ(error, c.error);
  }
  // Also shows that the missing parent folder was not created.
  EXPECT_EQ(names_in(dir.path), std::set<std::string>{"taken"});
  // For "taken/." the parent folder is "taken" itself, so a stray temporary could lie in here.
  EXPECT_EQ(names_in(dir.path / "taken"), std::set<std::string>{"inside"});
}

TEST(FileWriter, RandomNamesDifferAndStayPlain) {
  std::set<std::string> names;
  for (int i = 0; i < 100; ++i) {
    const std::string name = platform::random_name(".t-");
    // Three characters of prefix and eight random ones; the search below starts at 3 to skip the
    // prefix.
    ASSERT_EQ(name.size(), 11u);
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789", 3), std::string::npos)
        << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 100u);
}

}  // namespace
