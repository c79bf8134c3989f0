// Processes and files for the tests, through the standard library and POSIX.
#include "support/program_runs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace probe {

// Runs shell commands and the built program for tests, and reads back the files they leave. A
// scratch directory lives exactly as long as its object, so paths taken from it must not be used
// afterwards. Both runners turn the wait status into an exit code, or -1 when there was no normal
// exit.
ScratchDirectory::ScratchDirectory(const std::string& name)
    : path(std::filesystem::temp_directory_path() /
           ("vergo-" + name + "-" + std::to_string(getpid()))) {
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
}

ScratchDirectory::~ScratchDirectory() { std::filesystem::remove_all(path); }

int shell_status(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ProgramRun run_vergo_words(const std::string& words) {
  // The words reach the shell unquoted, so redirections in them work and special characters need
  // quoting by the caller.
  const std::string command = std::string(VERGO_BINARY_DIR) + "/bin/vergo " + words + " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  // Reading to end of file comes first, so the program cannot stall on a full pipe while pclose
  // waits for it.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string read_text(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> read_bytes(const std::filesystem::path& path) {
  const std::string text = read_text(path);
  return {text.begin(), text.end()};
}

}  // namespace probe
