// Fuzzes the settings-file reader with any bytes: it must answer, never read
// outside the bytes, and accept only settings the program can draw with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/beam_grid.h"
#include "control/display_settings.h"
#include "control/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly `size` bytes, so a read past the end is a heap overflow.
  char* bytes = static_cast<char*>(std::malloc(size == 0 ? 1 : size));
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(data[i]);

  control::DisplaySettings settings;
  std::string error;
  const bool read = control::read_settings(std::string_view(bytes, size), settings, error);
  std::free(bytes);

  // Accepted settings hold a grid the 641-point arrays can take; a refusal
  // always says why.
  if (read && (settings.grid_intervals < 1 ||
               settings.grid_intervals > analysis::max_grid_intervals)) {
    std::abort();
  }
  if (!read && error.empty()) std::abort();
  return 0;
}
