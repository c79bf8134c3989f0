// Each entry is built by the analyser's own JSON builder, so that the two
// can never differ.
#include "control/variants_json.h"

#include <nlohmann/json.hpp>

#include "control/analyze_json.h"
#include "control/picked_variant.h"

namespace control {
namespace {

// The type as --type names it; the beam types 1 and 2 as numbers.
nlohmann::ordered_json types_value(analysis::VariantTypes types) {
  switch (types) {
    case analysis::VariantTypes::cantilevers: return 1;
    case analysis::VariantTypes::simply_supported_beams: return 2;
    default: return variant_types_word(types);
  }
}

}  // namespace

std::string answers_json(const analysis::VariantSet& set,
                         const std::vector<VariantAnswer>& answers) {
  nlohmann::ordered_json out;
  out["seed"] = set.seed;
  out["count"] = answers.size();
  out["type"] = types_value(set.types);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const VariantAnswer& a : answers) {
    nlohmann::ordered_json entry = {{"variant", a.number}};  // first, for a reader
    const nlohmann::ordered_json analysis = analysis_json(a.result, ReportOptions{});
    for (const auto& [key, value] : analysis.items()) entry[key] = value;
    list.push_back(std::move(entry));
  }
  out["variants"] = std::move(list);
  return out.dump(2) + "\n";
}

}  // namespace control
