// std::to_chars without a precision gives the shortest text that reads
// back to the same value.
#include "widgets/round_trip_text.h"

#include <charconv>

namespace widgets {

std::string shortest_round_trip_text(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace widgets
