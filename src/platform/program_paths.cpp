// Where the program's own files are, found from the running executable so
// the build tree and an installation behave alike.
#include "platform/program_paths.h"

#include <filesystem>
#include <system_error>

#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/session.h"

namespace platform {

namespace {

constexpr const char* own_executable = "/proc/self/exe";

std::string executable_directory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink(own_executable, error);
  if (error || !exe.is_absolute()) {
    const std::string cause = error ? error.message() : "not an absolute path";
    write_console_line(ConsoleStream::error, "vergo: cannot find the program's own folder: " +
                                                 std::string(own_executable) + ": " + cause);
    end_program(status_code(ExitStatus::failed));
  }
  return exe.parent_path().string();
}

}  // namespace

// Looked up once: the settings, the fonts and the modules all ask for it.
std::string program_directory() {
  static const std::string directory = executable_directory();
  return directory;
}

std::string share_directory() { return program_directory() + "/../share/vergo"; }

}  // namespace platform
