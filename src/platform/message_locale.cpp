// The message locale, read in the order POSIX gives the variables weight.
#include "platform/message_locale.h"

#include <cstdlib>

namespace platform {

std::string message_locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "";
}

}  // namespace platform
