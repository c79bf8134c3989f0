// Build-time tool: turns two PSF1 console fonts (8 x 14, gzip-compressed,
// with Unicode tables) into the C++ table of the text grid's 256 code page
// 866 glyphs, so the running program needs no font file for its text.
//
//   make_glyph_table MAIN.psf.gz BOX.psf.gz OUT.cpp
//
// Glyphs come from MAIN through its Unicode table; the double-line box
// characters come from BOX (MAIN draws them with single lines), the few BOX
// lacks joined from its straight lines. A code neither font has gets its
// nearest look-alike. Exit status 1 on any error.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp866.h"

namespace {

constexpr size_t glyph_height = 14;
constexpr size_t most_bytes = 1 << 20;  // far above any console font

struct ConsoleFont {
  std::vector<uint8_t> glyphs;           // count * glyph_height bytes
  std::map<char32_t, size_t> by_char;    // first glyph that shows the character
};

bool refuse(std::string& error, const char* why) {
  error = why;
  return false;
}

bool read_gzip(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) {
    error = path + ": cannot open";
    return false;
  }
  bytes.resize(most_bytes + 1);
  const int got = gzread(file, bytes.data(), static_cast<unsigned>(bytes.size()));
  gzclose(file);
  if (got < 0 || static_cast<size_t>(got) > most_bytes) {
    error = path + ": not a readable gzip file of at most 1 MiB";
    return false;
  }
  bytes.resize(static_cast<size_t>(got));
  return true;
}

// PSF1: magic 36 04, mode, glyph height; 256 or 512 glyphs; then for each
// glyph a list of UCS-2 values ended by FFFF, sequences after FFFE.
bool parse_psf1(const std::vector<uint8_t>& b, ConsoleFont& font, std::string& error) {
  if (b.size() < 4 || b[0] != 0x36 || b[1] != 0x04) return refuse(error, "not a PSF1 font");
  const uint8_t mode = b[2];
  if (b[3] != glyph_height) return refuse(error, "glyphs are not 14 lines high");
  if (!(mode & 0x02)) return refuse(error, "the font has no Unicode table");
  const size_t count = (mode & 0x01) ? 512 : 256;
  const size_t table = 4 + count * glyph_height;
  if (b.size() < table) return refuse(error, "file ends inside the glyphs");
  font.glyphs.assign(b.begin() + 4, b.begin() + static_cast<long>(table));
  size_t at = table;
  for (size_t glyph = 0; glyph < count; ++glyph) {
    bool in_sequence = false;
    for (;;) {
      if (at + 2 > b.size()) return refuse(error, "file ends inside the Unicode table");
      const char32_t value = b[at] | (b[at + 1] << 8);
      at += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) in_sequence = true;
      if (!in_sequence) font.by_char.emplace(value, glyph);
    }
  }
  return true;
}

bool load_font(const std::string& path, ConsoleFont& font, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!read_gzip(path, bytes, error)) return false;
  if (!parse_psf1(bytes, font, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool is_double_line_box(char32_t c) { return c >= 0x2550 && c <= 0x256C; }

using Glyph = std::vector<uint8_t>;

std::optional<size_t> find(const ConsoleFont& font, char32_t c) {
  const auto it = font.by_char.find(c);
  if (it == font.by_char.end()) return std::nullopt;
  return it->second;
}

std::optional<Glyph> glyph_of(const ConsoleFont& font, char32_t c) {
  const auto index = find(font, c);
  if (!index) return std::nullopt;
  const auto first = font.glyphs.begin() + static_cast<long>(*index * glyph_height);
  return Glyph(first, first + glyph_height);
}

// Rows from..to of a glyph; the others blank.
Glyph rows_of(Glyph g, int from, int to) {
  for (int r = 0; r < static_cast<int>(glyph_height); ++r) {
    if (r < from || r > to) g[r] = 0;
  }
  return g;
}

Glyph unite(Glyph a, const Glyph& b) {
  for (size_t r = 0; r < glyph_height; ++r) a[r] |= b[r];
  return a;
}

Glyph masked(Glyph g, uint8_t bits) {
  for (auto& row : g) row &= bits;
  return g;
}

Glyph line_at(int row, uint8_t bits) {
  Glyph g(glyph_height, 0);
  g[row] = bits;
  return g;
}

int first_lit_row(const Glyph& g) {
  for (int r = 0; r < static_cast<int>(glyph_height); ++r) if (g[r]) return r;
  return 0;
}

int last_lit_row(const Glyph& g) {
  for (int r = static_cast<int>(glyph_height) - 1; r >= 0; --r) if (g[r]) return r;
  return 0;
}

// The box font lacks a few of the characters that join single and double
// lines; they are put together from its own straight lines, so every frame
// character has the same line positions. Bit 7 is the left column.
std::optional<Glyph> joined_box(char32_t c, const ConsoleFont& box) {
  const auto h1 = glyph_of(box, 0x2500), v1 = glyph_of(box, 0x2502);
  const auto h2 = glyph_of(box, 0x2550), v2 = glyph_of(box, 0x2551);
  if (!h1 || !v1 || !h2 || !v2) return std::nullopt;
  const int row = first_lit_row(*h1);
  const uint8_t pair = (*v2)[0], single = (*v1)[0];
  const auto lowest = static_cast<uint8_t>(pair & -pair);  // right line's right column
  uint8_t highest = 0x80;
  while (!(highest & pair)) highest >>= 1;  // left line's left column
  uint8_t left_inner = highest;
  while ((left_inner >> 1) & pair) left_inner >>= 1;  // left line's right column
  const auto to_right_line = static_cast<uint8_t>(~(lowest - 1));       // from the left edge
  const auto from_left_line = static_cast<uint8_t>((highest << 1) - 1);  // to the right edge
  const auto to_left_line = static_cast<uint8_t>(~(left_inner - 1));
  const auto to_single = static_cast<uint8_t>(~((single & -single) - 1));
  switch (c) {
    case 0x2553: return unite(rows_of(*v2, row + 1, 13), line_at(row, from_left_line));  // ╓
    case 0x2556: return unite(rows_of(*v2, row + 1, 13), line_at(row, to_right_line));   // ╖
    case 0x255C: return unite(rows_of(*v2, 0, row - 1), line_at(row, to_right_line));    // ╜
    case 0x2562: return unite(*v2, line_at(row, to_left_line));                          // ╢
    case 0x2555: return unite(rows_of(*v1, first_lit_row(*h2), 13), masked(*h2, to_single));  // ╕
    case 0x2564: return unite(*h2, rows_of(*v1, last_lit_row(*h2), 13));                 // ╤
    case 0x2565: return unite(*h1, rows_of(*v2, row, 13));                               // ╥
    case 0x256B: return unite(*v2, *h1);                                                 // ╫
    default: return std::nullopt;
  }
}

// Screen symbols that console fonts often lack, and what looks most like
// them; a symbol not listed has no stand-in.
char32_t look_alike(char32_t c) {
  switch (c) {
    case 0x0000: return U' ';         // code 0 shows as a blank
    case 0x25BA: return U'\u25B6';    // pointer right: triangle right
    case 0x25C4: return U'\u25C0';    // pointer left: triangle left
    case 0x25AC: return U'\u2584';    // black rectangle: lower half block
    case 0x2302: return U'\u25B2';    // house: triangle up
    case 0x2219: return U'\u00B7';    // bullet operator: middle dot
    default: return c;
  }
}

// The 14 rows of one code's glyph, or nothing when no font can show it.
std::optional<Glyph> glyph_for(uint8_t code, const ConsoleFont& main, const ConsoleFont& box) {
  const char32_t c = platform::unicode_from_cp866(code);
  if (is_double_line_box(c)) {
    if (auto glyph = glyph_of(box, c)) return glyph;
    if (auto glyph = joined_box(c, box)) return glyph;
  }
  for (char32_t wanted : {c, look_alike(c)}) {
    for (const ConsoleFont* font : {&main, &box}) {
      if (auto glyph = glyph_of(*font, wanted)) return glyph;
    }
  }
  return std::nullopt;
}

bool write_table(const std::string& path, const std::vector<std::vector<uint8_t>>& rows) {
  std::ofstream out(path);
  out << "// Generated at build time by tools/make_glyph_table from the console fonts.\n"
         "#include \"platform/glyph_table.h\"\n\nnamespace platform {\n\n"
         "const uint8_t text_glyphs[256][cell_height] = {\n";
  char line[128];
  for (size_t code = 0; code < rows.size(); ++code) {
    out << "    {";
    for (size_t i = 0; i < glyph_height; ++i) {
      std::snprintf(line, sizeof line, "0x%02X%s", rows[code][i], i + 1 < glyph_height ? ", " : "");
      out << line;
    }
    out << "},  // " << code << "\n";
  }
  out << "};\n\n}  // namespace platform\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: make_glyph_table MAIN.psf.gz BOX.psf.gz OUT.cpp\n", stderr);
    return 1;
  }
  ConsoleFont main_font, box_font;
  std::string error;
  if (!load_font(argv[1], main_font, error) || !load_font(argv[2], box_font, error)) {
    std::fprintf(stderr, "make_glyph_table: %s\n", error.c_str());
    return 1;
  }
  std::vector<std::vector<uint8_t>> rows;
  for (int code = 0; code < 256; ++code) {
    const auto glyph = glyph_for(static_cast<uint8_t>(code), main_font, box_font);
    if (!glyph) {
      std::fprintf(stderr, "make_glyph_table: no glyph for code %d (U+%04X)\n", code,
                   static_cast<unsigned>(platform::unicode_from_cp866(static_cast<uint8_t>(code))));
      return 1;
    }
    rows.push_back(*glyph);
  }
  if (!write_table(argv[3], rows)) {
    std::fprintf(stderr, "make_glyph_table: %s: cannot write\n", argv[3]);
    return 1;
  }
  return 0;
}
