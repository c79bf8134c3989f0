// The --keys script: blank-separated tokens naming keys, typed text, raw key
// codes and screenshots, turned into the same KeyCodes the keyboard gives.
#include <cctype>
#include <charconv>

#include "platform/cp866.h"
#include "platform/key_script.h"

namespace platform {

namespace {

// Turns the script text into a flat list of steps. parse_key_script cuts the text at blanks and
// hands each token to parse_token, which appends one step, or one per character for typed text.
// The first token that cannot be read ends the parse with a message quoting it; steps from earlier
// tokens are then already in the caller's list.
struct NamedKey {
  std::string_view name;
  KeyCode code;
};

// Names are in lower case because they are compared with the lowered token. Negative codes are
// negated scan codes, so f1 to f10 run from -59 down to -68.
constexpr NamedKey named_keys[] = {
    {"enter", key::enter}, {"esc", key::escape},   {"up", key::up},
    {"down", key::down},   {"left", key::left},    {"right", key::right},
    {"home", key::home},   {"end", key::end},      {"ins", key::insert},
    {"del", key::del},     {"bksp", key::backspace}, {"tab", key::tab},
    {"space", key::space}, {"pgup", key::page_up}, {"pgdn", key::page_down},
    {"f1", -59},  {"f2", -60},  {"f3", -61},  {"f4", -62},  {"f5", -63},
    {"f6", -64},  {"f7", -65},  {"f8", -66},  {"f9", -67},  {"f10", -68}};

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
  // Only prefixes and key names ignore case. Typed text and file names are cut from `token`
  // itself, so "Text:Ab" still types "Ab".
  const std::string word = lower(token);
  if (word.starts_with("text:")) {
    const auto codes = cp866_from_utf8(token.substr(5));
    if (token.size() == 5) return reason = "no characters after text:", false;
    if (!codes) return reason = "not UTF-8, or a character without a code page 866 code", false;
    // The cast keeps codes from 128 up positive: where char is signed, 0x80 would otherwise arrive
    // as -128, in the range of the extended keys.
    for (char c : *codes) add_key(steps, static_cast<uint8_t>(c));
    return true;
  }
  if (word.starts_with("code:")) {
    const std::string_view number = token.substr(5);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The end check refuses trailing characters, as in "code:12x", and the error check catches
    // numbers too large for int. The range test must come before the cast to the 16-bit KeyCode,
    // which would wrap 40000 to -25536.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        value < INT16_MIN || value > INT16_MAX) {
      return reason = "code: needs a whole number from -32768 to 32767", false;
    }
    add_key(steps, static_cast<KeyCode>(value));
    return true;
  }
  if (word.starts_with("shot:")) {
    if (token.size() == 5) return reason = "no file name after shot:", false;
    steps.push_back({ScriptStep::Kind::shot, 0, std::string(token.substr(5))});
    return true;
  }
  for (const NamedKey& k : named_keys) {
    if (word == k.name) {
      add_key(steps, k.code);
      return true;
    }
  }
  return reason = "not a key name, text:, code: or shot:", false;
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
    size_t end = at;
    while (end < script.size() && !is_blank(script[end])) ++end;
    // The view points into `script`, so anything kept from it is copied into a string of its own.
    const std::string_view token(script.data() + at, end - at);
    std::string reason;
    if (!parse_token(token, steps, reason)) {
      error = "bad key script token '" + std::string(token) + "': " + reason;
      return false;
    }
    at = end;
  }
  return true;
}

}  // namespace platform
