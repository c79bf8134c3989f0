// Code page 866: every code has one character and comes back from it, the
// program's texts convert (Latin look-alikes stay Latin), bad UTF-8 is refused.
#include <gtest/gtest.h>

#include <set>

#include "platform/cp866.h"

namespace {

// The tests check the single-character lookups in both directions, then the whole-string
// conversions built on the same code page. Characters without a code and malformed strings must
// come back as an empty optional, not as a substitute character.
TEST(Cp866, EveryCodeRoundTripsThroughItsCharacter) {
  std::set<char32_t> seen;
  for (int code = 0; code < 256; ++code) {
    const char32_t c = platform::unicode_from_cp866(static_cast<uint8_t>(code));
    EXPECT_TRUE(seen.insert(c).second) << "two codes show U+" << std::hex << static_cast<uint32_t>(c);
    EXPECT_EQ(platform::cp866_from_unicode(c), code) << code;
  }
}

TEST(Cp866, KnownCodes) {
  struct Case {
    char32_t c;
    int code;
  };
  // Both the arrow → and the control character U+001A give 26, so more characters are accepted
  // than the 256 that codes turn into.
  const Case cases[] = {{U'А', 0x80}, {U'Я', 0x9F}, {U'а', 0xA0}, {U'п', 0xAF}, {U'р', 0xE0},
                        {U'я', 0xEF}, {U'Ё', 0xF0}, {U'ё', 0xF1}, {U'░', 176}, {U'═', 205},
                        {U'╔', 201},  {U'→', 26},   {U'←', 27},   {U'\x1A', 26}, {U'№', 0xFC}};
  for (const Case& c : cases) EXPECT_EQ(platform::cp866_from_unicode(c.c), c.code) << c.code;
  EXPECT_EQ(platform::cp866_from_unicode(U'€'), std::nullopt);
}

TEST(Cp866, ProgramTextsConvertWithLatinLookAlikesKept) {
  // The Latin C stays byte 0x43; a Cyrillic С would be 0x91, as in the next text.
  EXPECT_EQ(platform::cp866("Cмена"), "C\xAC\xA5\xAD\xA0");  // Latin C first
  EXPECT_EQ(platform::cp866("Сосpедоточенная").substr(0, 4), "\x91\xAE\xE1p");
  EXPECT_EQ(platform::utf8_from_cp866(platform::cp866("ДЛЯ ENTER ░")), "ДЛЯ ENTER ░");
}

TEST(Cp866, MalformedOrForeignUtf8IsRefused) {
  // These include cut-off sequences, an overlong form, a surrogate and a value above U+10FFFF.
  // "a€" is valid UTF-8, but one character without a code refuses the whole text.
  const char* bad[] = {"\xC3", "\xC3(", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF",
                       "a€", "\xE2\x82"};
  for (const char* text : bad) EXPECT_EQ(platform::cp866_from_utf8(text), std::nullopt) << text;
}

}  // namespace
