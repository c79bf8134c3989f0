// The --keys script: every token kind gives the KeyCodes the keyboard would,
// and every malformed token is refused with its name in the message.
#include <gtest/gtest.h>

#include "platform/session.h"

namespace {

using platform::KeyCode;
using platform::ScriptStep;

// The checks are EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value. A shot step counts as a failure here.
std::vector<KeyCode> codes(const std::string& script) {
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(platform::parse_key_script(script, steps, error)) << script << ": " << error;
  std::vector<KeyCode> out;
  for (const auto& s : steps) {
    EXPECT_EQ(s.kind, ScriptStep::Kind::key);
    out.push_back(s.code);
  }
  return out;
}

TEST(KeyScript, KeyNamesInAnyCase) {
  // Keys without a character give their scan code negated: Up is -72, which keeps it apart from
  // 'H', 72.
  EXPECT_EQ(codes("Enter esc UP Down Left Right Home End Ins Del Bksp Tab Space PgUp PgDn"),
            (std::vector<KeyCode>{13, 27, -72, -80, -75, -77, -71, -79, -82, -83, 8, 9, 32, -73, -81}));
  EXPECT_EQ(codes("F1 f2 F9 F10"), (std::vector<KeyCode>{-59, -60, -67, -68}));
  // A script of nothing but whitespace is valid and gives no steps.
  EXPECT_EQ(codes("  \t\n "), std::vector<KeyCode>{});
}

TEST(KeyScript, TextTypesEachCharacterInCodePage866) {
  EXPECT_EQ(codes("text:6.5"), (std::vector<KeyCode>{'6', '.', '5'}));
  // Each letter is two bytes in UTF-8 but one code here, and it stays positive: 0x86 is 134, not
  // -122.
  EXPECT_EQ(codes("text:Жё"), (std::vector<KeyCode>{0x86, 0xF1}));
  EXPECT_EQ(codes("text:░→"), (std::vector<KeyCode>{176, 26}));
  // The prefix ignores case while the text keeps its own, and a key name after it is spelled out.
  EXPECT_EQ(codes("TEXT:Enter"), (std::vector<KeyCode>{'E', 'n', 't', 'e', 'r'}));
}

TEST(KeyScript, CodeDeliversTheNumberAsItStands) {
  // The two ends of the signed 16-bit range are still accepted; the bad tokens below go one past
  // each.
  EXPECT_EQ(codes("code:-72 code:0 code:255 code:-32768 code:32767"),
            (std::vector<KeyCode>{-72, 0, 255, -32768, 32767}));
}

TEST(KeyScript, ShotKeepsItsFileBetweenKeys) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(platform::parse_key_script("Enter shot:out/a.png Esc", steps, error));
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[1].kind, ScriptStep::Kind::shot);
  EXPECT_EQ(steps[1].file, "out/a.png");
  EXPECT_EQ(steps[2].code, 27);
}

TEST(KeyScript, BadTokensAreNamed) {
  // "\xC3" is the first byte of a two-byte UTF-8 character with the second missing, and code page
  // 866 has no euro sign.
  const char* bad[] = {"Entr", "F11", "F0", "F01", "F", "text:", "text:€", "text:\xC3", "code:", "code:1.5",
                       "code:x", "code:32768", "code:-32769", "code:12a", "shot:", "Enter:"};
  for (const char* token : bad) {
    std::vector<ScriptStep> steps;
    std::string error;
    // Good keys on both sides make sure one bad token refuses the whole script.
    EXPECT_FALSE(platform::parse_key_script(std::string("Up ") + token + " Down", steps, error))
        << token;
    // The quotes are part of the search, so a message naming only a piece of the token does not
    // pass.
    EXPECT_NE(error.find(std::string("'") + token + "'"), std::string::npos) << error;
  }
}

}  // namespace
