// Reads the general beam's option values. Nothing here knows the problem's
// rules (model_fault does): a load off the beam reads, and is refused later
// with its place.
#include "control/model_option_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/plus_sign.h"

namespace control {
namespace {

// "X..Y" as two reals.
bool read_stretch(std::string_view text, double& from, double& to) {
  // The first ".." parts the two, so "1...5" reads as 1 and .5. `from` may already be set when the
  // second number fails, so callers must not use the results after false.
  const auto dots = text.find("..");
  return dots != std::string_view::npos && read_model_real(text.substr(0, dots), from) &&
         read_model_real(text.substr(dots + 2), to);
}

// "V@X": the value and the text after "@".
bool split_at(std::string_view text, std::string_view& value, std::string_view& place) {
  // Only the first "@" parts the text; a second one stays in `place` and makes its number fail to
  // read.
  const auto at = text.find('@');
  if (at == std::string_view::npos) return false;
  value = text.substr(0, at);
  place = text.substr(at + 1);
  return true;
}

bool read_point(std::string_view text, double& value, double& x) {
  std::string_view v, p;
  return split_at(text, v, p) && read_model_real(v, value) && read_model_real(p, x);
}

bool read_load(std::string_view text, analysis::LinearLoad& load) {
  std::string_view v, p;
  if (!split_at(text, v, p) || !read_stretch(p, load.start_m, load.end_m)) return false;
  // One value means a constant load, stored as equal ends: "4@0..6" gives 4 and 4, while
  // "2..5@0..6" runs from 2 to 5.
  if (v.find("..") == std::string_view::npos) {
    if (!read_model_real(v, load.kn_per_m_start)) return false;
    load.kn_per_m_end = load.kn_per_m_start;
    return true;
  }
  return read_stretch(v, load.kn_per_m_start, load.kn_per_m_end);
}

// The comma that parts "A,B": the only one, or the middle of three.
bool read_supports(std::string_view text, double& pin, double& roller) {
  std::vector<size_t> commas;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == ',') commas.push_back(i);
  // Two commas are ambiguous: "1,5,7" could be 1 and 5.7 or 1.5 and 7, so they are refused.
  if (commas.size() != 1 && commas.size() != 3) return false;
  // Integer division picks index 0 of one comma and index 1 of three: "1,5,7,5" is cut into "1,5"
  // and "7,5", read as 1.5 and 7.5.
  const size_t cut = commas[commas.size() / 2];
  return read_model_real(text.substr(0, cut), pin) && read_model_real(text.substr(cut + 1), roller);
}

}  // namespace

bool read_model_real(std::string_view written, double& value) {
  std::string pointed(written);
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  // from_chars takes neither a decimal comma nor a leading plus, so both are dealt with before it.
  const std::string_view text = platform::without_plus_sign(pointed);
  double read = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
  // The end check refuses trailing text such as "3m" or a second point, and isfinite refuses the
  // "inf" and "nan" that from_chars accepts. `value` is untouched on failure.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(read)) return false;
  value = read;
  return true;
}

bool apply_model_option(std::string_view option, std::string_view value,
                        analysis::BeamModel& m) {
  using analysis::Supports;
  if (option == "--length") return read_model_real(value, m.length_m);
  if (option == "--clamp") {
    if (value != "left" && value != "right") return false;
    // Only the kind of support changes; pin_m and roller_m keep their values. Of several --clamp
    // and --supports options the last one read decides.
    m.supports = value == "left" ? Supports::clamp_left : Supports::clamp_right;
    return true;
  }
  if (option == "--supports") {
    // Read into locals first, so a good pin with a bad roller leaves the model as it was.
    double pin = 0.0, roller = 0.0;
    if (!read_supports(value, pin, roller)) return false;
    m.supports = Supports::pin_and_roller;
    m.pin_m = pin;
    m.roller_m = roller;
    return true;
  }
  if (option == "--force") {
    analysis::PointForce f;
    if (!read_point(value, f.kn, f.x_m)) return false;
    // Appended, so each further --force adds a load instead of replacing the last; couples and
    // distributed loads do the same.
    m.forces.push_back(f);
    return true;
  }
  if (option == "--moment") {
    analysis::PointCouple c;
    if (!read_point(value, c.knm, c.x_m)) return false;
    m.couples.push_back(c);
    return true;
  }
  analysis::LinearLoad q;
  // Any option name not handled above ends here and returns false.
  if (option != "--load" || !read_load(value, q)) return false;
  m.loads.push_back(q);
  return true;
}

const char* model_option_form(std::string_view option) {
  if (option == "--length") return "a length in metres";
  if (option == "--supports") return "A,B: the pin at A and the roller at B metres (e.g. 1,5.5)";
  if (option == "--clamp") return "left or right";
  if (option == "--force") return "P@X: P kN at X metres (e.g. 12.5@3)";
  if (option == "--moment") return "M@X: M kN*m at X metres (e.g. -20@1.5)";
  // Also the answer for any name not listed above, so a new option needs its own line before this
  // one.
  return "Q@A..B (Q kN/m from A to B metres) or QA..QB@A..B (from QA to QB kN/m)";
}

}  // namespace control
