// For the tests that run the built program as a process: a scratch
// directory of its own, the exit status of a shell command, and the files
// the run left, read back whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace probe {

// An empty directory under the system's temporary one, named for the test
// and the process; removed with everything in it when the record goes.
struct ScratchDirectory {
  std::filesystem::path path;
  explicit ScratchDirectory(const std::string& name);
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
};

// The exit status of `sh -c command`; -1 when it did not exit (a signal).
int shell_status(const std::string& command);

// The status and the standard output of the built program run by the shell
// with these words after it ("check --type 2 < answers.txt"); the error
// output joins the standard output.
struct ProgramRun {
  int status = -1;
  std::string out;
};
ProgramRun run_vergo_words(const std::string& words);

// A file's bytes; empty when it cannot be read.
std::string read_text(const std::filesystem::path& path);
std::vector<uint8_t> read_bytes(const std::filesystem::path& path);

}  // namespace probe
