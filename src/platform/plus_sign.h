// Typed numbers may start with "+": from_chars reads no plus sign, so the
// readers of typed numbers and command-line values drop it first.
#pragma once

#include <string_view>

namespace platform {

// "+5" reads as "5"; "+" alone and "+-5" stay as they are, and are refused.
inline std::string_view without_plus_sign(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

}  // namespace platform
