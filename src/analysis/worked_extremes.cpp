// The extremes part of the worked solution: the largest |Q| and |M| at every
// place they occur (the largest |M| is the dangerous section), then each
// extremum of M by its kind: the vertex of a parabola where Q = 0 under the
// load, a kink where Q jumps through 0, pure bending; and where M crosses 0.
#include <cmath>

#include "analysis/exact_text.h"
#include "analysis/worked_writer.h"

namespace analysis {
namespace {

std::string places_text(const Writer& w, std::string_view pattern,
                        const std::vector<Extreme>& places) {
  std::string out;
  for (const Extreme& e : places)
    out += (out.empty() ? "" : std::string(w.phrases.and_then)) +
           fill(pattern, {w.value(e.value), place_words(w, e.side, e.x_m)});
  return out;
}

void write_largest(const ExactBeam& beam, const Writer& w, Lines& out) {
  out.push_back(fill(w.phrases.largest_shear,
                     {w.value(std::fabs(beam.max_shear.value)),
                      places_text(w, w.phrases.shear_place, beam.max_shear_places)}));
  out.push_back(fill(w.phrases.largest_moment,
                     {w.value(std::fabs(beam.max_moment.value)),
                      places_text(w, w.phrases.moment_place, beam.max_moment_places)}));
}

// Returns whether any extremum of M was named.
bool write_extrema(const ExactBeam& beam, const Writer& w, Lines& out) {
  bool any = false;
  for (const StationaryPoint& s : beam.stationary) {
    out.push_back(
        fill(w.phrases.vertex, {w.value(s.moment_knm), place_words(w, s.side, s.x_m)}));
    any = true;
  }
  for (int i : beam.shear_sign_changes) {
    const Section& s = beam.sections[i];
    out.push_back(fill(w.phrases.kink_extreme,
                       {w.value(*s.moment_left_knm), place_words(w, Side::both, s.x_m)}));
    any = true;
  }
  for (const Segment& seg : beam.segments) {
    if (!seg.pure_bending) continue;
    const Section& from = beam.sections[seg.start_section];
    out.push_back(fill(w.phrases.pure_bending_extreme,
                       {w.place(from.x_m), w.place(beam.sections[seg.end_section].x_m),
                        w.value(*from.moment_right_knm)}));
    any = true;
  }
  return any;
}

void write_moment_zeros(const ExactBeam& beam, const Writer& w, Lines& out) {
  for (const Section& s : beam.sections)
    for (SectionReason r : s.reasons)
      if (r == SectionReason::moment_zero) out.push_back(fill(w.phrases.moment_zero, {w.place(s.x_m)}));
}

}  // namespace

std::string place_words(const Writer& w, Side side, double x) {
  const std::string_view pattern = side == Side::left    ? w.phrases.just_left_of
                                   : side == Side::right ? w.phrases.just_right_of
                                                         : w.phrases.at;
  return fill(pattern, {w.place(x)});
}

void write_extremes(const ExactBeam& beam, const Writer& w, Lines& out) {
  write_largest(beam, w, out);
  if (!write_extrema(beam, w, out)) out.push_back(std::string(w.phrases.no_extremum));
  write_moment_zeros(beam, w, out);
}

}  // namespace analysis
