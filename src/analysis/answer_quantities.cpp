// The asked quantities and their names. A section's place is named to three
// decimals as every output prints it, so a student copies the name from the
// table or the screen.
#include "analysis/answer_quantities.h"

#include <cmath>

#include "analysis/exact_text.h"

namespace analysis {
namespace {

// Sides that differ by less than this, relative to the largest value of
// their kind, are one value: the student cannot tell them apart.
constexpr double same_value = 1e-9;

std::string place_name(const char* symbol, double x, const char* side) {
  return std::string(symbol) + "(" + value_text(x) + side + ")";
}

// One quantity per side where the two sides differ, else one for the section.
// Where a section's values are taken: its left side at x, its right side at
// right_x (further right when it stands for places that print alike).
struct Place {
  SectionValues values;
  double right_x = 0.0;
};

void add_sides(std::vector<AskedQuantity>& asked, QuantityKind kind, const char* symbol,
               const Place& place, const std::optional<double>& left,
               const std::optional<double>& right, double scale) {
  const double x = place.values.x_m;
  if (left && right && std::fabs(*left - *right) > same_value * scale) {
    const int first = static_cast<int>(asked.size());
    asked.push_back({place_name(symbol, x, "-"), kind, *left, x, Side::left, 0, first + 1});
    asked.push_back({place_name(symbol, x, "+"), kind, *right, place.right_x, Side::right, 0, first});
    return;
  }
  const Side side = right ? Side::right : Side::left;
  asked.push_back({place_name(symbol, x, ""), kind, right ? *right : left.value_or(0.0),
                   right ? place.right_x : x, side});
}

std::string vertex_name(const char* form, int vertex) {
  const std::string suffix = vertex == 0 ? "" : "_" + std::to_string(vertex + 1);
  return std::string(form) == "x0" ? "x0" + suffix : "M(x0" + suffix + ")";
}

// Sections whose places print alike (2.9998 and 3) are one place for the
// student: its left side is the first one's, its right side the last one's.
std::vector<Place> named_places(const std::vector<SectionValues>& sections) {
  std::vector<Place> places;
  for (const SectionValues& s : sections) {
    if (!places.empty() && value_text(places.back().values.x_m) == value_text(s.x_m)) {
      places.back().values.shear_right_kn = s.shear_right_kn;
      places.back().values.moment_right_knm = s.moment_right_knm;
      places.back().right_x = s.x_m;
      continue;
    }
    places.push_back({s, s.x_m});
  }
  return places;
}

}  // namespace

std::vector<AskedQuantity> asked_quantities(const CheckedBeam& beam) {
  std::vector<AskedQuantity> asked;
  asked.push_back({"R_A", QuantityKind::reaction_a, beam.reactions.a_kn});
  if (clamped(beam.loads))
    asked.push_back({"M_A", QuantityKind::clamp_moment, beam.reactions.clamp_knm});
  else
    asked.push_back({"R_B", QuantityKind::reaction_b, beam.reactions.b_kn});
  const double shear_scale = std::max(beam.max_shear_kn, 1.0);
  const double moment_scale = std::max(beam.max_moment_knm, 1.0);
  for (const Place& p : named_places(beam.sections)) {
    const SectionValues& s = p.values;
    add_sides(asked, QuantityKind::shear, "Q", p, s.shear_left_kn, s.shear_right_kn, shear_scale);
    add_sides(asked, QuantityKind::moment, "M", p, s.moment_left_knm, s.moment_right_knm,
              moment_scale);
  }
  for (size_t k = 0; k < beam.vertices.size(); ++k) {
    const int vertex = static_cast<int>(k);
    const MomentVertex& v = beam.vertices[k];
    asked.push_back({vertex_name("x0", vertex), QuantityKind::vertex_place, v.x_m, v.x_m,
                     Side::both, vertex});
    asked.push_back({vertex_name("M", vertex), QuantityKind::vertex_moment, v.moment_knm, v.x_m,
                     Side::both, vertex});
  }
  asked.push_back({"Qmax", QuantityKind::max_shear, beam.max_shear_kn});
  asked.push_back({"Mmax", QuantityKind::max_moment, beam.max_moment_knm});
  return asked;
}

bool is_moment_value(QuantityKind kind) {
  return kind == QuantityKind::moment || kind == QuantityKind::vertex_moment;
}

int find_quantity(const std::vector<AskedQuantity>& asked, const std::string& name) {
  for (size_t i = 0; i < asked.size(); ++i)
    if (asked[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace analysis
