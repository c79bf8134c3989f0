// The one list of registered fonts and the current font. Registering reads
// the files again each time (a file read before replaces its old fonts;
// one whose bytes have not changed gives its fonts again undecoded); a file
// that fails to decode contributes nothing.
//
// Sections: file patterns; option text; choosing; the fonts.h operations.
#include "platform/font_registry.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <memory>
#include <system_error>

#include "platform/file_reader.h"
#include "platform/fonts.h"
#include "platform/program_paths.h"
#include "platform/screen.h"
#include "platform/saturate.h"

namespace platform {

namespace {

// Turns a wildcard pattern into decoded fonts, picks one of them from an option text and draws
// text with it. A pattern passes through read_font_files, which lists the matching files and
// reuses or decodes each, and register_fonts then merges the result into the registry. select_font
// parses its options, has choose_font search the registry and copies the winner into current_font,
// the only font put_font_text draws with. As current_font is a copy, replacing registry entries
// leaves it usable, and font_is_current tells whether it holds a font at all.
std::vector<RegisteredFont> registry;
RasterFont current_font;
bool font_is_current = false;

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool same_text_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// Reads a whole font file; false with the cause when it cannot or is too large.
bool read_file_bytes(const std::filesystem::path& path, FileBytes& file, std::string& cause) {
  const FileRead read = read_regular_file(path.string(), max_font_file_bytes, file);
  if (read != FileRead::read) {
    // An absent file gets its own wording because it was listed a moment ago and has vanished
    // since; other failures bring their cause in file.
    cause = read == FileRead::absent ? "no longer there" : file.cause;
    return false;
  }
  if (file.longer) {
    cause = "too large for a font file";
    return false;
  }
  return true;
}


// The regular files of directory whose names match, sorted by name.
std::vector<std::filesystem::path> matching_files(const std::filesystem::path& directory,
                                                  std::string_view name_pattern) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  std::filesystem::directory_iterator entries(directory, error);
  // The error_code forms keep a missing or unreadable directory from throwing: the loop just ends,
  // and the caller sees no matches or those found so far.
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    std::error_code status_error;
    if (!entries->is_regular_file(status_error)) continue;
    if (file_name_matches(name_pattern, entries->path().filename().string())) {
      found.push_back(entries->path());
    }
  }
  // Directory order is unspecified, and an exact choose_font takes the first font that fits, so
  // sorting keeps the choice the same from run to run.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

bool file_name_matches(std::string_view pattern, std::string_view name) {
  // Iterative wildcard match: remember the last "*" and retry after it.
  size_t in_pattern = 0, in_name = 0, star = std::string_view::npos, resume = 0;
  while (in_name < name.size()) {
    const bool more_pattern = in_pattern < pattern.size();
    if (more_pattern && (pattern[in_pattern] == '?' ||
                         lower(pattern[in_pattern]) == lower(name[in_name]))) {
      ++in_pattern;
      ++in_name;
    } else if (more_pattern && pattern[in_pattern] == '*') {
      star = in_pattern++;
      resume = in_name;
    } else if (star != std::string_view::npos) {
      // A mismatch lets the last "*" swallow one more character and tries the rest again. With
      // "*.FON" and "a.b.fon", the "." first matches at index 1, "F" fails against "b", and the
      // retries reach the "." at index 3, from where the rest matches.
      in_pattern = star + 1;
      ++resume;
      in_name = resume;
    } else {
      return false;
    }
  }
  while (in_pattern < pattern.size() && pattern[in_pattern] == '*') ++in_pattern;
  // Left-over stars may stand for nothing, but any other unused pattern character means the name
  // was too short.
  return in_pattern == pattern.size();
}

namespace {

// Copies the known fonts of path into fonts when the file still holds the
// bytes they were decoded from.
bool reuse_known_fonts(const std::string& path, const std::vector<RegisteredFont>& known,
                       std::vector<RegisteredFont>& fonts) {
  // The fonts of one file share its bytes, so comparing the first entry's bytes answers for all of
  // them. A file that gave no fonts has no entry here and is decoded again.
  const auto first = std::find_if(known.begin(), known.end(),
                                  [&](const RegisteredFont& font) { return font.path == path; });
  if (first == known.end() || !first->font.file ||
      !regular_file_holds(path, *first->font.file)) {
    return false;
  }
  std::copy_if(first, known.end(), std::back_inserter(fonts),
               [&](const RegisteredFont& font) { return font.path == path; });
  return true;
}

}  // namespace

void read_font_files(std::string_view pattern, std::vector<RegisteredFont>& fonts,
                     std::vector<std::string>& problems, const std::vector<RegisteredFont>& known) {
  const size_t slash = pattern.rfind('/');
  const std::string directory = slash == std::string_view::npos ? "."
                                : slash == 0                    ? "/"
                                                                : std::string(pattern.substr(0, slash));
  const std::string_view name_pattern =
      slash == std::string_view::npos ? pattern : pattern.substr(slash + 1);
  for (const std::filesystem::path& path : matching_files(directory, name_pattern)) {
    if (reuse_known_fonts(path.string(), known, fonts)) continue;
    FileBytes file;
    std::vector<RasterFont> decoded;
    std::string cause;
    // The bytes are moved out only after a successful read, and cause comes from whichever step
    // failed.
    if (!read_file_bytes(path, file, cause) ||
        !decode_fon(std::make_shared<const std::string>(std::move(file.bytes)), decoded, cause)) {
      problems.push_back(path.string() + ": " + cause);
      continue;
    }
    for (RasterFont& font : decoded) {
      fonts.push_back({path.string(), path.filename().string(), std::move(font)});
    }
  }
}

namespace {

// Reads the digits after an option letter; false when there are none.
bool read_number(std::string_view options, size_t& at, int16_t& value) {
  const size_t start = at;
  int number = 0;
  while (at < options.size() && std::isdigit(static_cast<unsigned char>(options[at]))) {
    // Capping at every digit keeps the sum from overflowing however long the number is: "99999"
    // reaches 9999 * 10 + 9 and is cut to 32767.
    number = std::min(number * 10 + (options[at] - '0'), int{INT16_MAX});
    ++at;
  }
  value = static_cast<int16_t>(number);
  return at > start;
}

}  // namespace

bool parse_font_options(std::string_view options, FontRequest& request) {
  // Starting afresh keeps values of an earlier request out. After a failure the request may be
  // partly filled, so callers must not use it.
  request = FontRequest{};
  size_t at = 0;
  while (at < options.size()) {
    const char option = lower(options[at++]);
    if (option == ' ') continue;
    if (option == 'h' || option == 'w') {
      // The digits must follow the letter directly: "h8" is read, "h 8" is refused. A repeated
      // option overrides the earlier one.
      if (!read_number(options, at, option == 'h' ? request.height : request.width)) return false;
    } else if (option == 'b') {
      request.best_fit = true;
    } else if (option == 't') {
      if (at >= options.size() || options[at] != '\'') return false;
      const size_t end = options.find('\'', at + 1);
      if (end == std::string_view::npos) return false;
      // In "t'tms rmn'h8" the quotes stand at 1 and 9, so 7 characters are taken from 2 and
      // reading goes on at 10 with "h". An empty name, t'', means any typeface.
      request.typeface = std::string(options.substr(at + 1, end - at - 1));
      at = end + 1;
    } else {
      return false;
    }
  }
  return true;
}

namespace {

// How far a font is from the request, compared in order; smaller is nearer.
struct Distance {
  // The defaulted comparison goes through these members in the order declared, so reordering them
  // changes which font wins.
  int other_typeface, height, larger, width;
  auto operator<=>(const Distance&) const = default;
};

// A height or width of 0 in the request counts as no distance. For height 8, fonts of 7 and 9 are
// both 1 away, and the larger flag makes 7 the nearer.
Distance distance(const RasterFont& font, const FontRequest& request) {
  const int height = request.height ? font.pixel_height - request.height : 0;
  const int width = request.width ? font.average_width - request.width : 0;
  return {same_text_ignoring_case(font.typeface, request.typeface) ? 0 : 1, std::abs(height),
          height > 0 ? 1 : 0, std::abs(width)};
}

}  // namespace

int choose_font(const std::vector<RegisteredFont>& fonts, const FontRequest& request) {
  const bool any_typeface = request.typeface.empty();
  int chosen = -1;
  Distance nearest{};
  for (size_t i = 0; i < fonts.size(); ++i) {
    Distance d = distance(fonts[i].font, request);
    // Without this an empty requested name would differ from every named font, and an exact
    // request without a typeface could not match them.
    if (any_typeface) d.other_typeface = 0;
    if (!request.best_fit) {
      if (d == Distance{0, 0, 0, 0}) return static_cast<int>(i);
      continue;
    }
    // The strict comparison keeps the earlier font when two are equally near.
    if (chosen < 0 || d < nearest) {
      chosen = static_cast<int>(i);
      nearest = d;
    }
  }
  return chosen;
}


const std::vector<RegisteredFont>& registered_fonts() { return registry; }

void reset_fonts() {
  registry.clear();
  current_font = RasterFont{};
  font_is_current = false;
}

std::string font_fallback_pattern() { return share_directory() + "/fonts/*.FON"; }

int16_t register_fonts(std::string_view pattern) {
  std::vector<std::string> problems;
  return register_fonts(pattern, problems);
}

int16_t register_fonts(std::string_view pattern, std::vector<std::string>& problems) {
  std::vector<RegisteredFont> found;
  read_font_files(pattern, found, problems, registry);
  // Nothing has been changed yet, so a pattern that finds nothing leaves the registry and the
  // current font as they were.
  if (found.empty()) return -1;
  // Old entries must go before the new ones are inserted, as both carry the same path. Files not
  // found this time keep their entries, and replaced fonts move to the end of the list.
  for (const RegisteredFont& font : found) {
    std::erase_if(registry, [&](const RegisteredFont& old) { return old.path == font.path; });
  }
  registry.insert(registry.end(), std::make_move_iterator(found.begin()),
                  std::make_move_iterator(found.end()));
  if (!font_is_current) {
    // Only the first successful registration gets here, or the first after reset_fonts; later ones
    // leave the current font alone, even when its file was read anew.
    current_font = registry.front().font;
    font_is_current = true;
  }
  return static_cast<int16_t>(std::min<size_t>(found.size(), INT16_MAX));
}

int16_t select_font(std::string_view options) {
  FontRequest request;
  if (!parse_font_options(options, request)) return -1;
  const int chosen = choose_font(registry, request);
  if (chosen < 0) return -2;
  current_font = registry[static_cast<size_t>(chosen)].font;
  font_is_current = true;
  return 0;
}

namespace {

void draw_glyph(const RasterFont& font, const FontGlyph& glyph, int left, int top) {
  for (int y = 0; y < font.pixel_height; ++y) {
    // Clipping goes pixel by pixel, so a glyph crossing a screen edge still shows its visible
    // part. Unlit pixels are not painted and keep what lay beneath.
    if (top + y < 0 || top + y >= screen_height) continue;
    for (int x = 0; x < glyph.width; ++x) {
      if (left + x < 0 || left + x >= screen_width) continue;
      if (glyph_ink(font, glyph, x, y)) {
        set_pixel(static_cast<int16_t>(left + x), static_cast<int16_t>(top + y));
      }
    }
  }
}

int16_t clamp16(int value) { return saturate_int16(value); }

}  // namespace

int16_t put_font_text(std::string_view text) {
  if (!font_is_current) return 0;
  const int left = screen().current_x, top = screen().current_y;
  int x = left;
  for (char c : text) {
    const FontGlyph* glyph = glyph_for_code(current_font, static_cast<uint8_t>(c));
    if (!glyph) continue;
    draw_glyph(current_font, *glyph, x, top);
    // The position adds up in int and is narrowed only at the end. From x 600, three glyphs 8 wide
    // move the point to 624 and return 24.
    x += glyph->width;
  }
  move_to(clamp16(x), clamp16(top));
  return clamp16(x - left);
}

}  // namespace platform
