// The settings file vergo_8.set: twelve fixed-column records read once at start-up.
#pragma once

#include <string>
#include <string_view>

#include "control/records.h"

namespace control {

constexpr const char* settings_file_name = "vergo_8.set";

// "<program's share/vergo>/vergo_8.set".
std::string settings_fallback_path();

// Reads the settings from the file's bytes. False with the cause (record,
// field and what is wrong) in `error`; `settings` may then be partly filled.
bool read_settings(std::string_view bytes, DisplaySettings& settings, std::string& error);

// Finds and reads the file (current directory, then the fallback path). Ends
// the program with status 1 and a message when it is missing or unreadable.
void load_settings(DisplaySettings& settings);

}  // namespace control
