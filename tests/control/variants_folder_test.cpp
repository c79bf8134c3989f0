// `vergo variants` in a folder others can write to, and under bad luck:
// links and FIFOs planted at every name a run uses, by another user, in a
// sticky world-writable and in a group-writable folder; two runs at once;
// runs killed at random moments; a full disk. After each the folder shows
// one complete set, byte for byte one that a whole run wrote.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "control/variants_folders.h"
#include "support/program_runs.h"

namespace {

using namespace variants_folders;

TEST(VariantsFolder, RunKilledAtAnyMomentLeavesOneCompleteSet) {
  const probe::ScratchDirectory dir("variants-killed");
  const std::vector<std::pair<int, int>> sets = {{6, 1}, {3, 5}, {9, 7}};  // count, seed
  std::vector<Shown> references;
  for (const auto& [count, seed] : sets) references.push_back(reference_set(dir.path, count, seed));
  const fs::path out = dir.path / "out";
  fs::create_directory(out);
  { std::ofstream(out / "notes.txt") << "the teacher's own file"; }
  ASSERT_EQ(run(variants(6, 1, out), dir.path / "err.txt"), 0);
  std::mt19937 random(20);
  std::uniform_int_distribution<int> moment_us(0, 250000);  // a whole run of 9 takes about 0.2 s
  for (int trial = 0; trial < 20; ++trial) {
    const auto& [count, seed] = sets[1 + trial % 2];
    run_killed({"variants", "--count", std::to_string(count), "--seed", std::to_string(seed),
                "--out", out.string()},
               std::chrono::microseconds(moment_us(random)));
    Shown now = shown_files(out);
    EXPECT_EQ(now["notes.txt"], "the teacher's own file");
    now.erase("notes.txt");
    int matches = 0;
    for (const Shown& reference : references) matches += now == reference;
    ASSERT_EQ(matches, 1) << "trial " << trial << ": " << now.size() << " names shown";
    const nlohmann::json answers = nlohmann::json::parse(now["answers.json"]);
    EXPECT_EQ(2 * answers["count"].get<std::size_t>() + 3, now.size()) << "trial " << trial;
  }
  // The next whole run removes what the killed ones left.
  ASSERT_EQ(run(variants(3, 5, out), dir.path / "err.txt"), 0);
  EXPECT_EQ(hidden_names(out), std::vector<std::string>{".vergo-set"});
  Shown final_files = shown_files(out);
  final_files.erase("notes.txt");
  EXPECT_EQ(final_files, references[1]);
}

TEST(VariantsFolder, SecondRunAtOnceIsRefusedAndTheFirstCompletes) {
  const probe::ScratchDirectory dir("variants-twice");
  const fs::path out = dir.path / "out";
  fs::create_directory(out);
  // Both started together, many times: one of them must find the lock taken.
  int refused = 0;
  for (int attempt = 0; attempt < 10 && refused == 0; ++attempt) {
    const std::string first = "'" + vergo + "' " + variants(40, 1, out) + " >/dev/null 2>'" +
                              (dir.path / "first.txt").string() + "'; echo $? >'" +
                              (dir.path / "first-status.txt").string() + "'";
    const int second_status =
        probe::shell_status("(" + first + ") & sleep 0.05; '" + vergo + "' " + variants(40, 2, out) +
                            " >/dev/null 2>'" + (dir.path / "second.txt").string() + "'; s=$?; wait; exit $s");
    const std::string first_status = probe::read_text(dir.path / "first-status.txt");
    if (second_status == 6) {
      ++refused;
      EXPECT_EQ(first_status, "0\n") << probe::read_text(dir.path / "first.txt");
      EXPECT_EQ(probe::read_text(dir.path / "second.txt"),
                "vergo variants: " + out.string() +
                    ": another vergo run is writing a set into this folder\n");
    }
  }
  ASSERT_EQ(refused, 1) << "the two runs never overlapped";
  EXPECT_EQ(shown_files(out), reference_set(dir.path, 40, 1));
  EXPECT_EQ(hidden_names(out), std::vector<std::string>{".vergo-set"});
}

TEST(VariantsFolder, SmallerSetReplacesTheWholeLargerOne) {
  const probe::ScratchDirectory dir("variants-smaller");
  const fs::path out = dir.path / "out";
  fs::create_directory(out);
  ASSERT_EQ(run(variants(9, 7, out), dir.path / "err.txt"), 0);
  ASSERT_EQ(run(variants(3, 5, out), dir.path / "err.txt"), 0);
  EXPECT_EQ(shown_files(out), reference_set(dir.path, 3, 5));
  for (const fs::directory_entry& e : fs::directory_iterator(out))
    EXPECT_TRUE(fs::exists(e.path())) << e.path() << " leads nowhere";
}

// The full disk: a small file system in a mount namespace of the test's own.
bool can_mount_tmpfs() {
  return probe::shell_status("unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs /mnt' "
                             "2>/dev/null") == 0;
}

TEST(VariantsFolder, FullDiskKeepsTheOldSetAndSaysWhy) {
  if (!can_mount_tmpfs()) GTEST_SKIP() << "no mount namespace here (needs root)";
  const probe::ScratchDirectory dir("variants-full");
  // A set of one takes 80 KiB in 4 KiB blocks: in 40 KiB its document does
  // not fit (Cairo's failed write, which must free what it holds); in 192 KiB
  // it fits, and a set of nine does not fit beside it.
  const struct {
    const char* size;
    int old_count;  // 0: an empty disk
    int new_count;
    const char* failing;
  } cases[] = {{"40k", 0, 1, "/variants.pdf: No space left on device\n"},
               {"192k", 1, 9, ": No space left on device\n"}};
  for (const auto& c : cases) {
    const fs::path disk = dir.path / "disk", copy = dir.path / "copy";
    fs::remove_all(copy);
    fs::create_directory(disk);
    const std::string old_set = c.old_count == 0 ? "true" : "'" + vergo + "' " + variants(1, 3, disk);
    const std::string script = "mount -t tmpfs -o size=" + std::string(c.size) + " tmpfs '" +
                               disk.string() + "' && " + old_set + " >/dev/null && '" + vergo +
                               "' " + variants(c.new_count, 3, disk) + " 2>'" +
                               (dir.path / "err.txt").string() + "'; echo \\$? >'" +
                               (dir.path / "status.txt").string() + "'; cp -a '" + disk.string() +
                               "' '" + copy.string() + "'";
    ASSERT_EQ(probe::shell_status("unshare -m sh -c \"" + script + "\""), 0);
    EXPECT_EQ(probe::read_text(dir.path / "status.txt"), "1\n") << c.size;
    const std::string err = probe::read_text(dir.path / "err.txt");
    EXPECT_NE(err.find(c.failing), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(shown_files(copy), c.old_count == 0 ? Shown{} : reference_set(dir.path, 1, 3));
    EXPECT_EQ(hidden_names(copy),
              c.old_count == 0 ? std::vector<std::string>{} : std::vector<std::string>{".vergo-set"});
  }
}

// Planting as one user and writing the set as another: setpriv, as root.
bool can_change_user() {
  return probe::shell_status("setpriv --reuid=1001 --regid=1001 --clear-groups true 2>/dev/null") == 0;
}

std::string as(int uid, int gid) {
  return "setpriv --reuid=" + std::to_string(uid) + " --regid=" + std::to_string(gid) +
         " --groups=" + std::to_string(gid) + " ";
}

struct SharedFolder {
  const char* kind;
  mode_t mode;
  int expected_status;  // the teacher cannot replace a student's name in a sticky folder
};

TEST(VariantsFolder, NamesPlantedByAnotherUserNeverLeadTheRunElsewhere) {
  if (!can_change_user()) GTEST_SKIP() << "setpriv cannot change the user here (needs root)";
  constexpr int teacher = 1001, student = 1002, group = 1003;
  const probe::ScratchDirectory dir("variants-planted");
  fs::permissions(dir.path, fs::perms::all);  // both users reach their folders
  const std::vector<std::string> names = {"task-1.png", "answer-1.png", "answers.json",
                                          "answers.csv", "variants.pdf", ".vergo-set",
                                          ".vergo-lock"};
  for (const SharedFolder folder : {SharedFolder{"sticky", 01777, 1}, SharedFolder{"group", 02775, 0}}) {
    for (const char* plant : {"link", "fifo"}) {
      for (const std::string& name : names) {
        const std::string label = std::string(folder.kind) + " " + plant + " " + name;
        const fs::path out = dir.path / folder.kind;
        fs::remove_all(out);
        fs::create_directory(out);
        ASSERT_EQ(chown(out.c_str(), 0, group), 0);
        ASSERT_EQ(chmod(out.c_str(), folder.mode), 0);
        const fs::path victim = dir.path / "config";
        { std::ofstream(victim) << "the teacher's settings"; }
        ASSERT_EQ(chown(victim.c_str(), teacher, teacher), 0);
        const std::string target = (out / name).string();
        const std::string command = std::string(plant) == "link"
                                        ? "ln -s '" + victim.string() + "' '" + target + "'"
                                        : "mkfifo '" + target + "'";
        ASSERT_EQ(probe::shell_status(as(student, group) + command), 0) << label;
        const int status = run(variants(1, 3, out), dir.path / "err.txt", as(teacher, group));
        const std::string err = probe::read_text(dir.path / "err.txt");
        EXPECT_EQ(probe::read_text(victim), "the teacher's settings") << label;
        const bool lock = name == ".vergo-lock";
        // A planted lock is never opened: the run refuses with one line.
        EXPECT_EQ(status, lock ? 1 : folder.expected_status) << label << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), status == 0 ? 0 : 1) << label << err;
        if (status == 0) {
          EXPECT_EQ(shown_files(out).size(), 5u) << label;
          EXPECT_EQ(fs::read_symlink(out / "answers.json"), ".vergo-set/answers.json") << label;
        }
      }
    }
  }
}

TEST(VariantsFolder, AnotherUsersFoldersAtReservedNamesKeepTheirFiles) {
  if (!can_change_user()) GTEST_SKIP() << "setpriv cannot change the user here (needs root)";
  constexpr int teacher = 1001, student = 1002, group = 1003;
  const probe::ScratchDirectory dir("variants-reserved");
  fs::permissions(dir.path, fs::perms::all);
  const fs::path out = dir.path / "group";
  fs::create_directory(out);
  ASSERT_EQ(chown(out.c_str(), 0, group), 0);
  ASSERT_EQ(chmod(out.c_str(), 02775), 0);
  // What looks like a set folder and a killed run's staging folder, the student's.
  for (const char* name : {".vergo-set", ".vergo-stage-abcdefgh"}) {
    const std::string folder = (out / name).string();
    ASSERT_EQ(probe::shell_status(as(student, group) + "sh -c \"mkdir '" + folder +
                                  "' && echo mine >'" + folder + "/task-1.png'\""),
              0);
  }
  for (int run_number = 0; run_number < 2; ++run_number)
    ASSERT_EQ(run(variants(1, 3, out), dir.path / "err.txt", as(teacher, group)), 0)
        << probe::read_text(dir.path / "err.txt");
  int kept = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(out))
    kept += e.path().filename() == "task-1.png" && fs::is_regular_file(fs::symlink_status(e.path())) &&
            probe::read_text(e.path()) == "mine\n";
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(shown_files(out), reference_set(dir.path, 1, 3));
}

}  // namespace
