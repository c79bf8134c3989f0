// Fuzzes the value-text parsers on any bytes and any width a caller may pass,
// and the formatters on any number: no crash, no read past the text, a
// refused text leaves the variable alone, and a formatted number reads back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "widgets/number_text.h"

namespace {

constexpr int16_t max_width = 99;  // callers keep width in 1..99
constexpr int16_t max_decimals = 9;

void check(bool condition) {
  if (!condition) std::abort();
}

// Parsing: the text is exactly `width` long, as the callers always pass it.
void fuzz_parsers(const std::string& text, int16_t width) {
  int16_t integer = 12345;
  if (!widgets::parse_integer(text, width, integer)) check(integer == 12345);

  std::string real_text = text;
  float real = 777.0f;
  if (widgets::parse_real(real_text, width, real)) {
    check(std::isfinite(real));
  } else {
    check(real == 777.0f);
  }
  // The only change allowed is the first comma turning into a point.
  check(real_text.size() == text.size());
  const size_t comma = text.find(',');
  for (size_t i = 0; i < text.size(); ++i) {
    check(real_text[i] == (i == comma ? '.' : text[i]));
  }
}

bool all_stars(const std::string& text, int16_t width) {
  for (int16_t i = 0; i < width; ++i) {
    if (text[i] != '*') return false;
  }
  return true;
}

// Formatting then parsing gives the number back (to the decimals shown),
// from the right-aligned texts and from the left-aligned ones alike.
void fuzz_round_trip(int16_t width, int16_t integer, float real, int16_t decimals) {
  for (bool left : {true, false}) {
    std::string text(width, ' ');
    if (left) {
      widgets::format_integer(text, width, integer);
    } else {
      widgets::format_integer_right(text, width, integer);
    }
    check(text.size() == static_cast<size_t>(width));
    int16_t integer_back = 0;
    if (!all_stars(text, width)) {
      check(widgets::parse_integer(text, width, integer_back) && integer_back == integer);
    }

    text.assign(width, ' ');
    if (left) {
      widgets::format_real(text, width, real, decimals);
    } else {
      widgets::format_real_right(text, width, real, decimals);
    }
    check(text.size() == static_cast<size_t>(width));
    if (!std::isfinite(real) || all_stars(text, width)) continue;
    float real_back = 0.0f;
    check(widgets::parse_real(text, width, real_back));
    // Half a unit of the last decimal, plus what 7 significant digits and the reading lose.
    const long double allowed = 0.5L * std::pow(10.0L, -decimals) +
                                std::fabs(static_cast<long double>(real)) * 1e-5L;
    check(std::fabs(static_cast<long double>(real_back) - real) <= allowed * 1.0001L);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  const int16_t width = static_cast<int16_t>(1 + data[0] % max_width);
  const int16_t decimals = static_cast<int16_t>(data[1] % (max_decimals + 1));
  int16_t integer;
  float real;
  std::memcpy(&integer, data + 2, sizeof integer);
  std::memcpy(&real, data + 4, sizeof real);
  fuzz_round_trip(width, integer, real, decimals);

  // The rest is the text: cut or padded with fill marks to the width.
  std::string text(reinterpret_cast<const char*>(data + 8), size - 8);
  text.resize(static_cast<size_t>(width), widgets::fill_mark);
  fuzz_parsers(text, width);
  return 0;
}
