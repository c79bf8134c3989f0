// Fuzzes the whole program under any settings file it accepts: colours out
// of range, the beam off the screen, the typed beam-type question, the
// smallest and largest grids, driven by any keys. Input: two bytes giving
// the settings file's length n, its n bytes, then the keys (as
// fuzz_session). Refused settings are passed over: the program only ends
// with its report there. Faults as in fuzz_session.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control/main_loop.h"
#include "control/display_settings.h"
#include "control/settings_file.h"
#include "platform/session.h"
#include "session_child.h"
#include "session_keys.h"

namespace {

constexpr int seconds_per_input = 20;  // below -timeout in the .options file

// A folder of its own holding this settings file, for the child to use as
// its current directory, so that the program reads it as a user's file;
// fuzzing jobs never share one. Empty when it could not be made.
std::string settings_folder(std::string_view bytes) {
  char folder[] = "/tmp/vergo-fuzz-XXXXXX";
  if (mkdtemp(folder) == nullptr) return {};
  const std::string path = std::string(folder) + "/" + control::settings_file_name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return {};
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) return {};
  return folder;
}

void remove_settings_folder(const std::string& folder) {
  std::remove((folder + "/" + control::settings_file_name).c_str());
  rmdir(folder.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t settings_size = std::min<size_t>(data[0] | (data[1] << 8), size - 2);
  const std::string_view settings_bytes(reinterpret_cast<const char*>(data + 2), settings_size);
  control::DisplaySettings settings;
  std::string error;
  if (!control::read_settings(settings_bytes, settings, error)) return 0;

  std::vector<platform::ScriptStep> steps =
      fuzzing::decode_keys(data + 2 + settings_size, size - 2 - settings_size);
  const std::string folder = settings_folder(settings_bytes);
  if (folder.empty()) {
    std::perror("fuzz_session_settings: a folder for the settings file");
    std::abort();
  }
  if (fuzzing::fork_child(seconds_per_input)) {
    if (chdir(folder.c_str()) != 0) std::abort();
    platform::start_headless_session(std::move(steps));
    fuzzing::finish_child(control::run_program());
  }
  fuzzing::expect_normal_end();
  remove_settings_folder(folder);
  return 0;
}
