// Reads and writes the problem file. Every fault names its JSON path, so a
// teacher's file with a slip is mended where the line says.
#include "control/problem_json.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace control {
namespace {

// The writer's own JSON type: one instantiation of the library for both.
using Json = nlohmann::ordered_json;
using analysis::BeamModel;

// 0 without a sign, so that no "-0.0" is written.
double plain(double value) { return value == 0.0 ? 0.0 : value; }

// The first fault found while reading, with its path.
struct Reading {
  std::string error;
  // Returns false in each case, so a reader can report and leave in one statement. A later fault
  // does not replace the first, and the empty path of the root is shown as "/".
  bool fail(const std::string& path, const std::string& what) {
    if (error.empty()) error = "at " + (path.empty() ? std::string("/") : path) + ": " + what;
    return false;
  }
};

// Refuses a misspelt key that would otherwise pass unnoticed: "force" for "forces" would read as a
// file without forces. Missing keys are left to number_at and the callers.
bool only_keys(const Json& object, std::initializer_list<const char*> keys,
               const std::string& path, Reading& r) {
  for (const auto& item : object.items()) {
    bool known = false;
    for (const char* key : keys) known |= item.key() == key;
    if (!known)
      return r.fail(path + "/" + item.key(), "no such key here (the keys are " + [&] {
        std::string list;
        for (const char* key : keys) list += (list.empty() ? "" : ", ") + std::string(key);
        return list;
      }() + ")");
  }
  return true;
}

bool number_at(const Json& object, const char* key, const std::string& path, double& value,
               Reading& r) {
  const std::string at = path + "/" + key;
  if (!object.contains(key)) return r.fail(at, "missing (a number)");
  const Json& v = object.at(key);
  if (!v.is_number()) return r.fail(at, "is not a number");
  // Integers are taken as well: 6 reads as 6.0. The value is stored before the finite test, so a
  // caller must not use it after a false.
  value = v.get<double>();
  if (!std::isfinite(value)) return r.fail(at, "is not a finite number");
  return true;
}

bool read_supports(const Json& s, BeamModel& m, Reading& r) {
  const std::string path = "/supports";
  if (!s.is_object()) return r.fail(path, "is not an object ({\"pin_m\", \"roller_m\"} or {\"clamp\"})");
  if (s.contains("clamp")) {
    // Whatever the second key is, it is refused here, so this branch needs no only_keys.
    if (s.size() > 1)
      return r.fail(path, "a clamp and a pin or roller: the beam would have a third support "
                          "(give {\"clamp\"} alone, or {\"pin_m\", \"roller_m\"})");
    const Json& c = s.at("clamp");
    // A clamp that is not a string equals neither word and is refused by the same test.
    if (c != "left" && c != "right") return r.fail(path + "/clamp", "is not \"left\" or \"right\"");
    m.supports = c == "left" ? analysis::Supports::clamp_left : analysis::Supports::clamp_right;
    return true;
  }
  m.supports = analysis::Supports::pin_and_roller;
  // The clamp is listed only for the fault line's list of keys; this point is reached without one.
  // The && chain stops at the first fault.
  return only_keys(s, {"pin_m", "roller_m", "clamp"}, path, r) &&
         number_at(s, "pin_m", path, m.pin_m, r) && number_at(s, "roller_m", path, m.roller_m, r);
}

// Each entry of a list as an object of the given keys, all of them numbers.
bool read_list(const Json& root, const char* name, std::initializer_list<const char*> keys,
               std::vector<std::vector<double>>& entries, Reading& r) {
  // An absent list counts as an empty one, unlike length_m and supports, which must be given.
  if (!root.contains(name)) return true;
  const std::string path = std::string("/") + name;
  const Json& list = root.at(name);
  if (!list.is_array()) return r.fail(path, "is not a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string at = path + "/" + std::to_string(i);
    if (!list[i].is_object()) return r.fail(at, "is not an object");
    if (!only_keys(list[i], keys, at, r)) return false;
    std::vector<double> values;
    // Values are stored in the order of keys, not of the file, so callers can go by position. A
    // second force without x_m is reported at /forces/1/x_m.
    for (const char* key : keys) {
      double v = 0.0;
      if (!number_at(list[i], key, at, v, r)) return false;
      values.push_back(v);
    }
    entries.push_back(values);
  }
  return true;
}

bool read_loads(const Json& root, BeamModel& m, Reading& r) {
  std::vector<std::vector<double>> forces, couples, loads;
  if (!read_list(root, "forces", {"kn", "x_m"}, forces, r) ||
      !read_list(root, "couples", {"knm", "x_m"}, couples, r) ||
      !read_list(root, "loads", {"start_m", "end_m", "kn_per_m_start", "kn_per_m_end"}, loads, r))
    return false;
  // The positions follow the key lists above: f[0] is kn and f[1] is x_m. Reordering those keys
  // would swap the numbers with no type error, as all are doubles.
  for (const auto& f : forces) m.forces.push_back({f[0], f[1]});
  for (const auto& c : couples) m.couples.push_back({c[0], c[1]});
  for (const auto& q : loads) m.loads.push_back({q[0], q[1], q[2], q[3]});
  return true;
}

// Where the text stops being JSON, found without exceptions (the browser
// build has none): a reader that keeps nothing but the parser's position.
struct FaultFinder : Json::json_sax_t {
  std::size_t byte = 0;
  // True tells the parser to go on, here and in the other value callbacks, so it runs up to the
  // fault.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception&) override {
    byte = position;
    return false;
  }
};

// Parses the text a second time, which read_model_json asks for only after the first parse has
// failed.
std::size_t fault_byte(std::string_view text) {
  FaultFinder finder;
  Json::sax_parse(text.begin(), text.end(), &finder);
  return finder.byte;
}

// A fault in list "loads", index 2, field "end_m" becomes /loads/2/end_m. An empty list or field,
// or a negative index, adds no part.
std::string fault_path(const analysis::ModelFault& f) {
  std::string path;
  if (!f.list.empty()) path += "/" + f.list;
  if (f.index >= 0) path += "/" + std::to_string(f.index);
  if (!f.field.empty()) path += "/" + f.field;
  return path;
}

}  // namespace

// The key names must stay those read_model_json accepts, or only_keys would refuse the written
// file. The ordered type writes them in the order given here.
nlohmann::ordered_json model_json(const BeamModel& m) {
  using Ordered = nlohmann::ordered_json;
  Ordered supports;
  switch (m.supports) {
    case analysis::Supports::pin_and_roller:
      supports = {{"pin_m", plain(m.pin_m)}, {"roller_m", plain(m.roller_m)}};
      break;
    case analysis::Supports::clamp_left:
      // The double braces make an object with one key; single ones would make a list of two
      // strings.
      supports = {{"clamp", "left"}};
      break;
    case analysis::Supports::clamp_right:
      supports = {{"clamp", "right"}};
      break;
  }
  // Made lists from the start, so that a beam without forces writes [] and not null, which
  // read_list would refuse.
  Ordered forces = Ordered::array(), couples = Ordered::array(), loads = Ordered::array();
  for (const analysis::PointForce& f : m.forces)
    forces.push_back({{"kn", plain(f.kn)}, {"x_m", plain(f.x_m)}});
  for (const analysis::PointCouple& c : m.couples)
    couples.push_back({{"knm", plain(c.knm)}, {"x_m", plain(c.x_m)}});
  for (const analysis::LinearLoad& q : m.loads)
    loads.push_back({{"start_m", plain(q.start_m)},
                     {"end_m", plain(q.end_m)},
                     {"kn_per_m_start", plain(q.kn_per_m_start)},
                     {"kn_per_m_end", plain(q.kn_per_m_end)}});
  return {{"length_m", plain(m.length_m)},
          {"supports", std::move(supports)},
          {"forces", std::move(forces)},
          {"couples", std::move(couples)},
          {"loads", std::move(loads)}};
}

bool read_model_json(std::string_view text, BeamModel& model, std::string& error) {
  // The false turns exceptions off: bad text gives a discarded value to test, not a throw.
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    error = "not JSON at byte " + std::to_string(fault_byte(text));
    return false;
  }
  Reading r;
  // Filled in place of model, so the caller's model is unchanged after a failure.
  BeamModel m;
  // The keys are checked first, then length, supports and lists; each step runs only if the one
  // before succeeded, so error gets the first fault in that order.
  const bool read = root.is_object()
                        ? only_keys(root, {"length_m", "supports", "forces", "couples", "loads"}, "",
                                    r) &&
                              number_at(root, "length_m", "", m.length_m, r) &&
                              (root.contains("supports")
                                   ? read_supports(root.at("supports"), m, r)
                                   : r.fail("/supports", "missing ({\"pin_m\", \"roller_m\"} or "
                                                         "{\"clamp\"})")) &&
                              read_loads(root, m, r)
                        : r.fail("", "is not an object");
  if (!read) {
    error = r.error;
    return false;
  }
  // Runs on the complete model, once its numbers are all in; an empty message means no fault.
  const analysis::ModelFault fault = analysis::model_fault(m);
  if (!fault.message.empty()) {
    error = "at " + fault_path(fault) + ": " + fault.message;
    return false;
  }
  model = m;
  return true;
}

}  // namespace control
