// `vergo variants` on a file system without links (a FAT or exFAT stick),
// played by a preloaded library that refuses every link: the set arrives as
// plain files, byte for byte those of a linked set; a smaller set removes
// the larger one's other names and nothing of the user's; after a kill at
// any moment each file is whole, and the next run leaves one complete set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "control/variants_folders.h"
#include "support/program_runs.h"

namespace {

using namespace variants_folders;

const std::string preload = std::string("LD_PRELOAD=") + VERGO_NO_LINKS_SHIM;
// The sanitizer runtime wants to come first; the shim only replaces calls.
const std::string sanitizer_order =
    std::string("ASAN_OPTIONS=") + (getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "") +
    ":verify_asan_link_order=0";
const std::string without_links = "env '" + preload + "' '" + sanitizer_order + "'";

int run_without_links(int count, int seed, const fs::path& out, const fs::path& err) {
  return run(variants(count, seed, out), err, without_links);
}

// Every shown name is a plain file, none a link.
void expect_plain_files(const fs::path& folder) {
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(e.path()))) << e.path();
}

const std::vector<std::string> record_only = {".vergo-names"};

TEST(VariantsPlainFolder, FreshThenSmallerSetLeavesOnlyItsFilesAndTheUsers) {
  const probe::ScratchDirectory dir("variants-plain");
  const fs::path out = dir.path / "out", err = dir.path / "err.txt";
  fs::create_directory(out);
  { std::ofstream(out / "notes.txt") << "the teacher's own file"; }
  ASSERT_EQ(run_without_links(9, 7, out, err), 0) << probe::read_text(err);
  EXPECT_EQ(probe::read_text(err), "");
  expect_plain_files(out);
  Shown larger = reference_set(dir.path, 9, 7);
  larger["notes.txt"] = "the teacher's own file";
  EXPECT_EQ(shown_files(out), larger);
  EXPECT_EQ(hidden_names(out), record_only);

  ASSERT_EQ(run_without_links(3, 5, out, err), 0) << probe::read_text(err);
  expect_plain_files(out);
  Shown smaller = reference_set(dir.path, 3, 5);
  smaller["notes.txt"] = "the teacher's own file";
  EXPECT_EQ(shown_files(out), smaller);
  EXPECT_EQ(hidden_names(out), record_only);
}

// The file of the same name in one of the sets, if any is byte for byte it.
bool whole_file_of(const std::string& name, const std::string& bytes,
                   const std::vector<Shown>& sets) {
  for (const Shown& set : sets) {
    const auto found = set.find(name);
    if (found != set.end() && found->second == bytes) return true;
  }
  return false;
}

TEST(VariantsPlainFolder, KilledRunIsFinishedOrUndoneByTheNext) {
  const probe::ScratchDirectory dir("variants-plain-killed");
  const std::vector<Shown> references = {reference_set(dir.path, 3, 5), reference_set(dir.path, 9, 7)};
  const fs::path out = dir.path / "out", err = dir.path / "err.txt";
  fs::create_directory(out);
  { std::ofstream(out / "notes.txt") << "the teacher's own file"; }
  ASSERT_EQ(run_without_links(3, 5, out, err), 0);
  std::mt19937 random(20);
  // A run of 9 takes about 0.3 s here, its files' moves the last 0.1 s.
  std::uniform_int_distribution<int> moment_us(0, 400000);
  int mixed = 0;
  for (int trial = 0; trial < 20; ++trial) {
    run_killed({"variants", "--count", "9", "--seed", "7", "--out", out.string()},
               std::chrono::microseconds(moment_us(random)), {preload, sanitizer_order});
    Shown now = shown_files(out);
    EXPECT_EQ(now["notes.txt"], "the teacher's own file");
    now.erase("notes.txt");
    for (const auto& [name, bytes] : now)
      EXPECT_TRUE(whole_file_of(name, bytes, references)) << "trial " << trial << ": " << name;
    mixed += now != references[0] && now != references[1];
    // answers.json names the set it belongs to, whichever that is.
    const nlohmann::json answers = nlohmann::json::parse(now["answers.json"]);
    EXPECT_TRUE(answers["count"] == 3 || answers["count"] == 9) << "trial " << trial;

    ASSERT_EQ(run_without_links(3, 5, out, err), 0) << "trial " << trial << ": " << probe::read_text(err);
    now = shown_files(out);
    now.erase("notes.txt");
    ASSERT_EQ(now, references[0]) << "trial " << trial << ": " << now.size() << " names shown";
    EXPECT_EQ(hidden_names(out), record_only) << "trial " << trial;
  }
  RecordProperty("killed_among_the_moves", mixed);
}

}  // namespace
