// The --keys script: blank-separated tokens naming keys, typed text, raw key
// codes and screenshots, turned into the same KeyCodes the keyboard gives.
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "platform/cp866.h"
#include "platform/key_script.h"

namespace platform {

namespace {

// Splits a key script at blanks and turns each token into steps appended to the caller's list.
// parse_key_script cuts out the tokens, and parse_token tries the text:, code: and shot: prefixes
// first, then the named keys, then the function keys. A token that fits none of them stops the
// parse with a reason, which is wrapped in a message quoting the token.
struct NamedKey {
  std::string_view name;
  KeyCode code;
};

constexpr NamedKey named_keys[] = {
    {"enter", key::enter}, {"esc", key::escape},   {"up", key::up},
    {"down", key::down},   {"left", key::left},    {"right", key::right},
    {"home", key::home},   {"end", key::end},      {"ins", key::insert},
    {"del", key::del},     {"bksp", key::backspace}, {"tab", key::tab},
    {"space", key::space}, {"pgup", key::page_up}, {"pgdn", key::page_down}};

// "f1" .. "f10", written without leading zeros.
std::optional<KeyCode> function_key_named(std::string_view word) {
  for (int n = 1; n <= function_key_count; ++n) {
    if (word == "f" + std::to_string(n)) return function_key(n);
  }
  return std::nullopt;
}

// Returns false in every case, so that a caller can set the reason and fail in one statement.
bool refuse(std::string& reason, const char* why) {
  reason = why;
  return false;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void add_key(std::vector<ScriptStep>& steps, KeyCode code) {
  steps.push_back({ScriptStep::Kind::key, code, {}});
}

// One token; false with the reason when it means nothing.
bool parse_token(std::string_view token, std::vector<ScriptStep>& steps, std::string& reason) {
  // The lowered copy serves only for recognising the token; typed text and file names are cut from
  // the token itself and keep their letter case.
  const std::string word = lower(token);
  if (word.starts_with("text:")) {
    const auto codes = cp866_from_utf8(token.substr(5));
    if (token.size() == 5) return refuse(reason, "no characters after text:");
    if (!codes) return refuse(reason, "not UTF-8, or a character without a code page 866 code");
    // Going through uint8_t keeps codes above 127 positive: byte 0x80 gives 128, where a signed
    // char would give -128.
    for (char c : *codes) add_key(steps, static_cast<uint8_t>(c));
    return true;
  }
  if (word.starts_with("code:")) {
    const std::string_view number = token.substr(5);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops at the first character that is no digit, so the end check is what refuses
    // "12x". A value like 40000 parses as an int and fails only the range check.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        value < INT16_MIN || value > INT16_MAX) {
      return refuse(reason, "code: needs a whole number from -32768 to 32767");
    }
    add_key(steps, static_cast<KeyCode>(value));
    return true;
  }
  if (word.starts_with("shot:")) {
    if (token.size() == 5) return refuse(reason, "no file name after shot:");
    steps.push_back({ScriptStep::Kind::shot, 0, std::string(token.substr(5))});
    return true;
  }
  for (const NamedKey& named : named_keys) {
    if (word == named.name) {
      add_key(steps, named.code);
      return true;
    }
  }
  if (const auto function = function_key_named(word)) {
    add_key(steps, *function);
    return true;
  }
  return refuse(reason, "not a key name, text:, code: or shot:");
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

bool parse_key_script(const std::string& script, std::vector<ScriptStep>& steps,
                      std::string& error) {
  size_t at = 0;
  while (at < script.size()) {
    if (is_blank(script[at])) {
      ++at;
      continue;
    }
    // A token cannot contain a blank: "text:a b" is read as "text:a" and "b", so a space has to be
    // given as the key name "space".
    size_t end = at;
    while (end < script.size() && !is_blank(script[end])) ++end;
    const std::string_view token(script.data() + at, end - at);
    std::string reason;
    // Steps of the tokens before the bad one stay in the list, so a caller must heed the false
    // result.
    if (!parse_token(token, steps, reason)) {
      error = "bad key script token '" + std::string(token) + "': " + reason;
      return false;
    }
    at = end;
  }
  return true;
}

}  // namespace platform
