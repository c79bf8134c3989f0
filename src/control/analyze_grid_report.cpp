// The labels and grid points of `vergo analyze`, from the same computation
// and label rule the diagrams view uses. Reals are the stored 32-bit
// values, written in the shortest form that reads back to the same number.
#include "control/analyze_grid_report.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "widgets/diagram_label_text.h"
#include "widgets/round_trip_text.h"

namespace control {
namespace {

using widgets::shortest_round_trip_text;

// The result is a 32-bit real, so the shortest round-trip text shows the place as it is stored.
float grid_x(int16_t index, const AnalyzeResult& r) {
  return analysis::grid_x(index, r.problem, r.analysis.grid_intervals);
}

// The labels as the screen shows them: by x, a label listed twice once.
std::vector<analysis::DiagramLabel> drawn_labels(std::vector<analysis::DiagramLabel> labels) {
  // std::unique compares neighbours only, so labels of one index have to be brought together
  // first. The stable sort keeps labels of the same index in the order the analysis listed them.
  std::stable_sort(labels.begin(), labels.end(),
                   [](const auto& a, const auto& b) { return a.index < b.index; });
  // The alignment counts as well: two labels at one index with the same value, one right-aligned
  // and one not, are drawn in different places and both stay.
  const auto same = [](const auto& a, const auto& b) {
    return a.index == b.index && a.shown == b.shown && a.right_aligned == b.right_aligned;
  };
  labels.erase(std::unique(labels.begin(), labels.end(), same), labels.end());
  return labels;
}

std::string label_lines(const std::vector<analysis::DiagramLabel>& labels, bool flat,
                        const AnalyzeResult& r) {
  std::string out = "  index         x_m  label\n";
  for (const analysis::DiagramLabel& l : drawn_labels(labels)) {
    char line[160];
    // The widths are minimums, so a long number shifts its row instead of being cut. snprintf
    // stops at the buffer's end, and the temporary strings live until the call is over.
    std::snprintf(line, sizeof line, "  %5d  %10s  %s\n", l.index,
                  shortest_round_trip_text(grid_x(l.index, r)).c_str(),
                  widgets::diagram_label_text(l.shown).c_str());
    out += line;
  }
  // The flat flag is tested first, so a flat diagram gets the reason for its missing labels and
  // not the bare "(none)".
  if (flat) out += "  (none: the diagram is 0 but for rounding, drawn flat on its base line)\n";
  else if (labels.empty()) out += "  (none)\n";
  return out;
}

}  // namespace

std::string grid_labels_text(const AnalyzeResult& r) {
  const analysis::GridIndices& k = r.analysis.indices;
  std::string out = "Labels of the diagrams view, on its grid of " +
                    std::to_string(r.analysis.grid_intervals) + " intervals:\n";
  out += "grid indices: force " + std::to_string(k.force) + ", moment " +
         std::to_string(k.moment) + ", load start " + std::to_string(k.load_start) +
         ", load end " + std::to_string(k.load_end) + "\n";
  out += "shear force Q, kN:\n" +
         label_lines(r.analysis.shear_labels, r.analysis.shear_flat, r);
  // These values are headed sagging positive, while grid_points_text prints the stored sign with
  // the opposite meaning. Comparing the two lists for one section needs a change of sign.
  out += "bending moment M, kN·m (sagging positive):\n" +
         label_lines(r.analysis.moment_labels, r.analysis.moment_flat, r);
  return out;
}

std::string grid_points_text(const AnalyzeResult& r) {
  const analysis::ForceDiagrams& d = r.analysis.diagrams;
  std::string out =
      "Grid points (M with its stored sign, positive when the upper fibres are in tension):\n"
      "  index         x_m         Q_kn       M_knm\n";
  // The loop runs over point_count and not the interval count, since the points include both ends
  // of the beam. The numbers are the stored ones, with no label rounding.
  for (int16_t k = 0; k < r.analysis.point_count; ++k) {
    char line[160];
    std::snprintf(line, sizeof line, "  %5d  %10s  %11s  %11s\n", k,
                  shortest_round_trip_text(grid_x(k, r)).c_str(),
                  shortest_round_trip_text(d.shear[k]).c_str(),
                  shortest_round_trip_text(d.moment[k]).c_str());
    out += line;
  }
  return out;
}

}  // namespace control
