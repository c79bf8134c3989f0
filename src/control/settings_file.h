// The settings file vergo_8.set: twelve fixed-column records read once at start-up.
#pragma once

#include <string>
#include <string_view>

#include "control/display_settings.h"

namespace control {

constexpr const char* settings_file_name = "vergo_8.set";

// "<program's share/vergo>/vergo_8.set".
std::string settings_fallback_path();

// Reads the settings from the file's bytes. False with the cause (record,
// field and what is wrong) in `error`; `settings` is then left as it was.
bool read_settings(std::string_view bytes, DisplaySettings& settings, std::string& error);

enum class SettingsLookup { read, missing, unreadable };

// Reads first_path, else (when nothing is there) fallback_path. A folder, a
// pipe or an unreadable file at either is `unreadable`, not passed over.
// Not read: `message` says why, for the caller to prefix with its name.
SettingsLookup find_and_read_settings(const std::string& first_path,
                                      const std::string& fallback_path,
                                      DisplaySettings& settings, std::string& message);

// Finds and reads the file (current directory, then the fallback path). Ends
// the program with status 1 when it is missing (after the stop line on the
// standard output) or unreadable, the start-up video mode restored first.
void load_settings(DisplaySettings& settings);

}  // namespace control
