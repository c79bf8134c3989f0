// What the tests of `vergo variants` in a folder share: running the program
// on a folder, and the files the folder then shows.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/program_runs.h"

extern char** environ;

namespace variants_folders {

namespace fs = std::filesystem;

inline const std::string vergo = VERGO_BINARY_DIR "/bin/vergo";

// The files a folder shows under names that lead somewhere, read through
// the links; hidden names are the program's own and left out.
using Shown = std::map<std::string, std::string>;

inline Shown shown_files(const fs::path& folder) {
  Shown files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    std::error_code error;
    if (name[0] != '.' && fs::is_regular_file(e.path(), error))
      files[name] = probe::read_text(e.path());
  }
  return files;
}

inline std::vector<std::string> hidden_names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name[0] == '.') names.push_back(name);
  }
  return names;
}

// These runs write one set over another on purpose: --force lets them (the
// refusal without it is variants_command_test's).
inline std::string variants(int count, int seed, const fs::path& out) {
  return "variants --count " + std::to_string(count) + " --seed " + std::to_string(seed) +
         " --out '" + out.string() + "' --force";
}

// `vergo ARGS`, its error output into err; the exit status.
inline int run(const std::string& args, const fs::path& err, const std::string& as_user = "") {
  return probe::shell_status(as_user + " timeout 20 '" + vergo + "' " + args + " >/dev/null 2>'" +
                             err.string() + "'");
}

// A complete set written into a folder of its own, to compare with.
inline Shown reference_set(const fs::path& scratch, int count, int seed) {
  const fs::path folder = scratch / ("ref-" + std::to_string(count) + "-" + std::to_string(seed));
  fs::create_directories(folder);
  EXPECT_EQ(run(variants(count, seed, folder), scratch / "ref-err.txt"), 0);
  return shown_files(folder);
}

// `vergo ARGS` started with the environment and `extra` (NAME=VALUE
// entries), its standard output discarded, killed after `pause`.
inline void run_killed(const std::vector<std::string>& args, std::chrono::microseconds pause,
                       const std::vector<std::string>& extra = {}) {
  std::vector<char*> argv = {const_cast<char*>(vergo.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  for (const std::string& e : extra) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, vergo.c_str(), &quiet, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&quiet);
  ASSERT_EQ(spawned, 0);
  std::this_thread::sleep_for(pause);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
}

}  // namespace variants_folders
