// Fuzzes the page's upload path: a picked file's first MiB (all the page
// hands over, as much as the program reads) lands as vergo_8.set in the
// current directory, and the program's lookup reads it. It must answer as
// the reader does on the same bytes in memory, naming the file when it
// refuses. An input ending in byte 1 stands for a long file: the rest is
// repeated past the MiB, so that the cut itself is tried.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "control/display_settings.h"
#include "control/settings_file.h"

namespace {

constexpr std::size_t page_slice_bytes = 1 << 20;  // web/page.js: file.slice(0, 1 MiB)
constexpr uint8_t long_file_mark = 1;

std::string picked_file(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (size < 2 || data[size - 1] != long_file_mark) return bytes;
  bytes.pop_back();
  const std::string piece = bytes;
  while (bytes.size() <= page_slice_bytes) bytes += piece;
  return bytes;
}

void write_whole(const char* path, const std::string& bytes) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) std::abort();
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
  if (std::fclose(file) != 0) std::abort();
}

bool same_settings(const control::DisplaySettings& a, const control::DisplaySettings& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The lookup of the file holding `bytes`: its outcome, settings and message.
control::SettingsLookup look_up(const std::string& bytes, control::DisplaySettings& settings,
                                std::string& message) {
  write_whole(control::settings_file_name, bytes);
  std::memset(&settings, 0, sizeof settings);  // padding too, for the byte comparison
  const control::SettingsLookup lookup = control::find_and_read_settings(
      control::settings_file_name, "/nonexistent/vergo_8.set", settings, message);
  std::remove(control::settings_file_name);
  return lookup;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = picked_file(data, size);
  const std::string handed = file.substr(0, page_slice_bytes);

  control::DisplaySettings from_file, in_memory;
  std::memset(&in_memory, 0, sizeof in_memory);
  std::string message, error;
  const control::SettingsLookup lookup = look_up(handed, from_file, message);
  const bool read = control::read_settings(handed, in_memory, error);
  if (read != (lookup == control::SettingsLookup::read)) std::abort();
  if (read && !same_settings(from_file, in_memory)) std::abort();
  if (!read && message != std::string(control::settings_file_name) + ": " + error) std::abort();

  // The program given the whole file answers as it does to the page's slice.
  if (file.size() > page_slice_bytes) {
    control::DisplaySettings from_whole;
    std::string whole_message;
    if (look_up(file, from_whole, whole_message) != lookup || whole_message != message) std::abort();
    if (read && !same_settings(from_whole, from_file)) std::abort();
  }
  return 0;
}
