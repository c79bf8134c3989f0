// Code page 866 <-> Unicode. Codes 1-31 and 127 are the screen's symbols
// (smileys, arrows, ...), so texts may name them either by their symbol or
// by the ASCII control character of the same code.
#include "platform/cp866.h"

namespace platform {

namespace {

// Codes 0-31: what the screen shows for them.
constexpr char32_t low_symbols[32] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

constexpr char32_t house_symbol = 0x2302;  // code 127

// Codes 0xB0-0xDF: shades, box drawing and blocks.
constexpr char32_t box_symbols[48] = {
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580};

// Codes 0xF0-0xFF.
constexpr char32_t high_symbols[16] = {
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};

// Decodes one UTF-8 character at text[at]; advances at. Refuses overlong
// forms, surrogates and values past U+10FFFF.
std::optional<char32_t> decode_utf8(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  int extra = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (text.size() - at <= static_cast<size_t>(extra)) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  constexpr char32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
  if (value < smallest[extra] || value > 0x10FFFF) return std::nullopt;
  if (value >= 0xD800 && value <= 0xDFFF) return std::nullopt;
  at += extra + 1;
  return value;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Codes 128..255: Cyrillic letters, box drawing and the last symbols.
char32_t unicode_of_upper_half(uint8_t code) {
  if (code < 0xB0) return 0x0410 + (code - 0x80);  // А..Я, а..п
  if (code < 0xE0) return box_symbols[code - 0xB0];
  if (code < 0xF0) return 0x0440 + (code - 0xE0);  // р..я
  return high_symbols[code - 0xF0];
}

}  // namespace

char32_t unicode_from_cp866(uint8_t code) {
  if (code < 32) return low_symbols[code];
  if (code == 127) return house_symbol;
  if (code < 128) return code;
  return unicode_of_upper_half(code);
}

std::optional<uint8_t> cp866_from_unicode(char32_t c) {
  if (c < 128) return static_cast<uint8_t>(c);
  if (c >= 0x0410 && c <= 0x043F) return static_cast<uint8_t>(0x80 + (c - 0x0410));
  if (c >= 0x0440 && c <= 0x044F) return static_cast<uint8_t>(0xE0 + (c - 0x0440));
  for (int code = 1; code < 256; ++code) {
    if (code >= 32 && code < 0xB0 && code != 127) continue;  // handled above
    if (code >= 0xE0 && code < 0xF0) continue;
    if (unicode_from_cp866(static_cast<uint8_t>(code)) == c) return static_cast<uint8_t>(code);
  }
  return std::nullopt;
}

std::optional<std::string> cp866_from_utf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t at = 0;
  while (at < utf8.size()) {
    const auto c = decode_utf8(utf8, at);
    if (!c) return std::nullopt;
    const auto code = cp866_from_unicode(*c);
    if (!code) return std::nullopt;
    out += static_cast<char>(*code);
  }
  return out;
}

std::string utf8_from_cp866(std::string_view cp866) {
  std::string out;
  for (char byte : cp866) {
    const auto code = static_cast<uint8_t>(byte);
    // Plain text keeps ASCII as it is; only the upper half needs mapping.
    append_utf8(out, code < 128 ? char32_t{code} : unicode_of_upper_half(code));
  }
  return out;
}

std::string utf8_from_screen_codes(std::string_view codes) {
  std::string out;
  for (char byte : codes) append_utf8(out, unicode_from_cp866(static_cast<uint8_t>(byte)));
  return out;
}

std::string cp866(std::string_view utf8) {
  // Fixed texts are checked by the tests; a stray character shows as '?'.
  if (auto converted = cp866_from_utf8(utf8)) return *converted;
  std::string out;
  size_t at = 0;
  while (at < utf8.size()) {
    const size_t before = at;
    const auto c = decode_utf8(utf8, at);
    if (!c) at = before + 1;
    const auto code = c ? cp866_from_unicode(*c) : std::nullopt;
    out += code ? static_cast<char>(*code) : '?';
  }
  return out;
}

}  // namespace platform
