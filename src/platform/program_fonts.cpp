// The program's fonts found where a user puts them: the current directory
// first, so a teacher's own font files win, else the fonts installed with it.
#include <string>

#include "platform/font_registry.h"
#include "platform/fonts.h"

namespace platform {
namespace {

int16_t register_noting_problems(const std::string& pattern, FontRegistration& result) {
  result.pattern = pattern;
  return register_fonts(pattern, result.problems);
}

}  // namespace

FontRegistration register_program_fonts(std::string_view pattern) {
  FontRegistration result;
  if (!pattern.empty()) {
    result.count = register_noting_problems(std::string(pattern), result);
    return result;
  }
  result.count = register_noting_problems(std::string(local_font_pattern), result);
  if (result.count < 0) result.count = register_noting_problems(font_fallback_pattern(), result);
  return result;
}

}  // namespace platform
