// Build-time tool: makes the program's icon from its own screen. A square
// part of a headless screenshot is cut out, shown at the screen's 4:3 shape
// (350 rows drawn as 480), scaled down by Cairo to each icon size and given
// rounded corners, so the icon stays in the program's own style.
//
//   make_icons SCREENSHOT.png LEFT TOP WIDTH OUT_DIR SIZE...
//
// LEFT, TOP and WIDTH are screen pixels; the part's height follows from its
// width so that it shows square. Writes OUT_DIR/SxS/apps/vergo.png for each
// SIZE (the hicolor theme's layout). Exit status 1 on any error.
#include <cairo.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The screen is 640 x 350 pixels shown at 640 x 480: a pixel is this much
// taller than wide.
constexpr double pixel_aspect = 480.0 / 350.0;
// Corner radius as a part of the icon's side: round enough to read as a
// tile, small enough to keep the picture's corners.
constexpr double corner_part = 0.12;
// The edge: the dark blue of the menu bar and the diagrams (EGA colour 1),
// its width a part of the side, at least one pixel.
constexpr double edge_rgb[3] = {0.0, 0.0, 170.0 / 255.0};
constexpr double edge_part = 1.0 / 64.0;
constexpr int smallest_size = 8, largest_size = 1024;

struct Crop {
  int left = 0, top = 0, width = 0;
  double height() const { return width / pixel_aspect; }
};

bool read_number(const char* text, int low, int high, int& value) {
  const std::string s(text);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size() && value >= low && value <= high;
}

void rounded_square(cairo_t* cr, double side) {
  constexpr double quarter = std::numbers::pi / 2;
  const double r = side * corner_part;
  cairo_new_path(cr);
  cairo_arc(cr, side - r, r, r, -quarter, 0);
  cairo_arc(cr, side - r, side - r, r, 0, quarter);
  cairo_arc(cr, r, side - r, r, quarter, 2 * quarter);
  cairo_arc(cr, r, r, r, 2 * quarter, 3 * quarter);
  cairo_close_path(cr);
}

// One icon of size x size pixels from the crop of the screen.
cairo_surface_t* draw_icon(cairo_surface_t* screen, const Crop& crop, int size) {
  cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(icon);
  rounded_square(cr, size);
  cairo_clip(cr);
  cairo_scale(cr, static_cast<double>(size) / crop.width, size / crop.height());
  cairo_set_source_surface(cr, screen, -crop.left, -crop.top);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  // An edge in the screen's dark blue, so the tile stands out on any panel.
  cairo_identity_matrix(cr);
  rounded_square(cr, size);
  cairo_set_source_rgb(cr, edge_rgb[0], edge_rgb[1], edge_rgb[2]);
  cairo_set_line_width(cr, 2.0 * std::max(1.0, size * edge_part));  // half of it inside the clip
  cairo_stroke(cr);
  cairo_destroy(cr);
  return icon;
}

bool write_icon(cairo_surface_t* icon, const std::filesystem::path& out_dir, int size) {
  const std::string name = std::to_string(size) + "x" + std::to_string(size);
  const std::filesystem::path folder = out_dir / name / "apps";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::string file = (folder / "vergo.png").string();
  if (error || cairo_surface_write_to_png(icon, file.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "make_icons: %s: cannot write\n", file.c_str());
    return false;
  }
  return true;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "make_icons: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) return fail("usage: make_icons SCREENSHOT.png LEFT TOP WIDTH OUT_DIR SIZE...");
  cairo_surface_t* screen = cairo_image_surface_create_from_png(argv[1]);
  if (cairo_surface_status(screen) != CAIRO_STATUS_SUCCESS)
    return fail(std::string(argv[1]) + ": not a readable PNG file");
  const int screen_width = cairo_image_surface_get_width(screen);
  const int screen_height = cairo_image_surface_get_height(screen);
  Crop crop;
  if (!read_number(argv[2], 0, screen_width - 1, crop.left) ||
      !read_number(argv[3], 0, screen_height - 1, crop.top) ||
      !read_number(argv[4], 1, screen_width - crop.left, crop.width) ||
      crop.top + crop.height() > screen_height)
    return fail("the part LEFT TOP WIDTH does not lie inside the screenshot");
  std::vector<int> sizes;
  for (int i = 6; i < argc; ++i) {
    int size = 0;
    if (!read_number(argv[i], smallest_size, largest_size, size))
      return fail(std::string("icon size '") + argv[i] + "' is not a whole number in 8 ... 1024");
    sizes.push_back(size);
  }
  int status = 0;
  for (const int size : sizes) {
    cairo_surface_t* icon = draw_icon(screen, crop, size);
    if (!write_icon(icon, argv[5], size)) status = 1;
    cairo_surface_destroy(icon);
  }
  cairo_surface_destroy(screen);
  return status;
}
