// Processes and files for the tests, through the standard library and POSIX.
#include "support/program_runs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace probe {

// Gives a test its own temporary directory, runs shell commands and reads back the files they
// leave. The directory lives only as long as its ScratchDirectory, so a test must read the files
// before that object goes out of scope.
ScratchDirectory::ScratchDirectory(const std::string& name)
    : path(std::filesystem::temp_directory_path() /
           ("vergo-" + name + "-" + std::to_string(getpid()))) {
  // Process ids come round again, so leftovers of an earlier run under the same name are cleared
  // first.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
}

ScratchDirectory::~ScratchDirectory() { std::filesystem::remove_all(path); }

int shell_status(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
