// The locale the user asked messages in, as the environment names it: the
// command-line outputs that come in two languages choose theirs from it.
#pragma once

#include <string>

namespace platform {

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// ("ru_RU.UTF-8"), or "" when none is.
std::string message_locale();

}  // namespace platform
