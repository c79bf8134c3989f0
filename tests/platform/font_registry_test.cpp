// Registering font files by pattern, the option text of select_font and the
// best-fit choice, and the program finding its own fonts from any directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "font_test_files.h"
#include "platform/font_registry.h"
#include "platform/fonts.h"

namespace {

using namespace font_test;
namespace fs = std::filesystem;

TEST(FontPattern, MatchesNamePartIgnoringCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.FON", "TMSRMN.FON", true}, {"*.FON", "tmsrmn.fon", true},
      {"*.fon", "Sserife.Fon", true}, {"*.FON", ".FON", true},
      {"*.FON", "A.FONT", false},     {"*.FON", "FON", false},
      {"*.FON", "A.FON.bak", false},  {"T?S*.F*N", "tmsrmn.fon", true},
      {"a*b*c", "aXbYc", true},       {"a*b*c", "aXbYcb", false},
      {"*", "", true},                {"", "a", false},
      {"coure.fon", "COURE.FON", true}, {"coure.fon", "coure1.fon", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::file_name_matches(c.pattern, c.name), c.matches)
        << c.pattern << " vs " << c.name;
  }
}

class FontRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_fonts();
    directory = fs::temp_directory_path() /
                ("vergo_fonts_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(directory);
    fs::create_directories(directory);
  }
  void TearDown() override {
    platform::reset_fonts();
    fs::remove_all(directory);
  }
  void write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream stream(directory / name, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string pattern(const std::string& name_part) { return (directory / name_part).string(); }

  fs::path directory;
};

TEST_F(FontRegistry, RegistersSoundFilesAndSkipsDamagedOnes) {
  const std::vector<uint8_t> built = read_bytes(built_font_file);
  write("good.fon", built);
  write("CUT.FON", {built.begin(), built.begin() + built.size() / 2});
  write("garbage.FON", std::vector<uint8_t>(300, 0x4d));
  write("notes.txt", built);  // a font, but not by its name
  fs::create_directory(directory / "dir.FON");
  EXPECT_EQ(platform::register_fonts(pattern("*.FON")), 8);
  ASSERT_EQ(platform::registered_fonts().size(), 8u);
  EXPECT_EQ(platform::registered_fonts().front().file_name, "good.fon");

  // Registering again reads the files again without doubling the list.
  EXPECT_EQ(platform::register_fonts(pattern("*.FON")), 8);
  EXPECT_EQ(platform::registered_fonts().size(), 8u);

  std::vector<platform::RegisteredFont> fonts;
  std::vector<std::string> problems;
  platform::read_font_files(pattern("*.fon"), fonts, problems);
  EXPECT_EQ(problems.size(), 2u);  // the cut file and the garbage, each named
  for (const std::string& problem : problems) EXPECT_NE(problem.find(directory.string()), std::string::npos);
}

// Registering again reads the bytes, not the file's size or time: a file
// rewritten with one glyph changed, same length, same time, gives the new
// glyph; one that became damaged keeps its old fonts, and a sound file that
// now holds fewer fonts replaces all of them.
TEST_F(FontRegistry, RegisteringAgainFollowsTheFilesBytes) {
  std::vector<uint8_t> bytes = read_bytes(built_font_file);
  write("tms.fon", bytes);
  ASSERT_EQ(platform::register_fonts(pattern("*.fon")), 8);
  const auto ink_of_l = [] {
    const platform::RasterFont& font = platform::registered_fonts().front().font;
    std::string ink;
    const platform::FontGlyph& glyph = *platform::glyph_for_code(font, 'L');
    for (int x = 0; x < glyph.width; ++x) ink += platform::glyph_ink(font, glyph, x, 0) ? '#' : '.';
    return ink;
  };
  const std::string before = ink_of_l();
  const size_t font = font_resources(bytes).front().offset;
  bytes[font + get(bytes, font + 118 + 4 * ('L' - 32) + 2, 2)] ^= 0xFF;  // the top row of its strip
  const auto time = fs::last_write_time(directory / "tms.fon");
  write("tms.fon", bytes);
  fs::last_write_time(directory / "tms.fon", time);
  EXPECT_EQ(platform::register_fonts(pattern("*.fon")), 8);
  EXPECT_NE(ink_of_l(), before);
  EXPECT_EQ(platform::registered_fonts().size(), 8u);

  write("tms.fon", {bytes.begin(), bytes.begin() + 1000});
  EXPECT_LT(platform::register_fonts(pattern("*.fon")), 0);
  EXPECT_EQ(platform::registered_fonts().size(), 8u);

  put(bytes, font_resources(bytes).front().offset + 66, 2, 1);  // dfType: vector
  write("tms.fon", bytes);
  EXPECT_EQ(platform::register_fonts(pattern("*.fon")), 7);
  EXPECT_EQ(platform::registered_fonts().size(), 7u);
}

TEST_F(FontRegistry, NothingToRegisterIsNegative) {
  write("garbage.FON", std::vector<uint8_t>(300, 0));
  EXPECT_LT(platform::register_fonts(pattern("*.FON")), 0);
  EXPECT_LT(platform::register_fonts(pattern("no such dir/*.FON")), 0);
  EXPECT_LT(platform::register_fonts(""), 0);
  EXPECT_TRUE(platform::registered_fonts().empty());
  EXPECT_LT(platform::select_font("t'tms rmn'h8w6b"), 0);
}

TEST_F(FontRegistry, FallbackPatternFindsTheProgramsOwnFonts) {
  // The tests live in bin/ beside the program, so this is the program's view.
  const std::string fallback = platform::font_fallback_pattern();
  EXPECT_TRUE(fallback.ends_with("/share/vergo/fonts/*.FON")) << fallback;
  EXPECT_TRUE(fs::equivalent(fs::path(fallback).parent_path(), built_fonts_dir)) << fallback;
  const fs::path before = fs::current_path();
  fs::current_path(directory);
  EXPECT_LT(platform::register_fonts("*.FON"), 0);
  EXPECT_EQ(platform::register_fonts(fallback), 8);
  fs::current_path(before);
}

TEST(FontOptions, ReadsTypefaceHeightWidthAndBestFit) {
  struct Case {
    const char* options;
    bool ok;
    const char* typeface;
    int height, width;
    bool best_fit;
  };
  const Case cases[] = {
      {"t'tms rmn'h40w24b   ", true, "tms rmn", 40, 24, true},
      {"t'tms rmn'h8w6b     ", true, "tms rmn", 8, 6, true},
      {"T'Tms Rmn'H8W6B", true, "Tms Rmn", 8, 6, true},
      {"h12", true, "", 12, 0, false},
      {" b w7 ", true, "", 0, 7, true},
      {"", true, "", 0, 0, false},
      {"h99999", true, "", 32767, 0, false},
      {"t'tms rmn", false, "", 0, 0, false},
      {"t tms", false, "", 0, 0, false},
      {"h", false, "", 0, 0, false},
      {"hw8", false, "", 0, 0, false},
      {"x", false, "", 0, 0, false},
  };
  for (const Case& c : cases) {
    platform::FontRequest request;
    ASSERT_EQ(platform::parse_font_options(c.options, request), c.ok) << c.options;
    if (!c.ok) continue;
    EXPECT_EQ(request.typeface, c.typeface) << c.options;
    EXPECT_EQ(request.height, c.height) << c.options;
    EXPECT_EQ(request.width, c.width) << c.options;
    EXPECT_EQ(request.best_fit, c.best_fit) << c.options;
  }
}

platform::RegisteredFont font(const char* typeface, int16_t height, int16_t width) {
  platform::RegisteredFont entry;
  entry.font.typeface = typeface;
  entry.font.pixel_height = height;
  entry.font.average_width = width;
  return entry;
}

TEST(FontChoice, BestFitPrefersTheTypefaceThenHeightThenWidth) {
  const std::vector<platform::RegisteredFont> fonts = {
      font("Tms Rmn", 10, 4), font("Tms Rmn", 12, 6),  font("Tms Rmn", 14, 5),
      font("Tms Rmn", 40, 16), font("Courier", 8, 6),  font("Courier", 13, 8),
      font("Courier", 13, 6),
  };
  struct Case {
    const char* options;
    int chosen;
  };
  const Case cases[] = {
      {"t'tms rmn'h8w6b", 0},    // below the smallest: the smallest
      {"t'tms rmn'h40w24b", 3},  // exact height, width far off
      {"t'tms rmn'h13b", 1},     // between 12 and 14: the smaller
      {"t'tms rmn'h28b", 3},     // 28 is nearer 40 than 14
      {"t'tms rmn'h27b", 2},     // as near 14 as 40: the smaller
      {"t'tms rmn'h100b", 3},    // beyond the largest
      {"t'TMS RMN'b", 0},        // no size asked: the first of the typeface
      {"t'courier'h13w6b", 6},   // same height: nearer width
      {"t'courier'h40b", 5},     // the typeface wins over nearer heights
      {"t'helv'h8b", 4},         // typeface missing: nearest of all
      {"h12w6b", 1},
      {"t'tms rmn'h12w6", 1},    // exact without best fit
      {"t'tms rmn'h12w5", -1},
      {"t'tms rmn'h11", -1},
      {"t'helv'", -1},
      {"h13", 5},                // any typeface, exact height
  };
  for (const Case& c : cases) {
    platform::FontRequest request;
    ASSERT_TRUE(platform::parse_font_options(c.options, request)) << c.options;
    EXPECT_EQ(platform::choose_font(fonts, request), c.chosen) << c.options;
  }
  platform::FontRequest any;
  any.best_fit = true;
  EXPECT_EQ(platform::choose_font({}, any), -1);
}

}  // namespace
