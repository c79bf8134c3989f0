// The label rule of the diagrams: which special points get a value label and
// which number it shows. The plotter draws what this decides, and
// `vergo analyze` prints the same decisions.
#include "analysis/diagram_labels.h"


namespace analysis {
namespace {

const xreal smallest_labelled = 0.1L;  // magnitudes below get no label

}  // namespace

std::vector<DiagramLabel> decide_diagram_labels(const float* values, int16_t point_count,
                                                const SpecialPoints& points, float jump,
                                                int16_t label_sign) {
  std::vector<DiagramLabel> labels;
  for (int16_t j = 1; j <= points.count; ++j) {
    const int16_t k = points.index[j - 1];
    if (k < 0 || k + 1 > point_count) continue;  // beyond the last point
    DiagramLabel label;
    label.list_position = j;
    label.index = k;
    label.value = values[k];
    if (j == points.count && jump != 0.0f) {
      // The value just right of the load whose jump lies here.
      if (k < 1) continue;
      label.right_aligned = false;
      label.value = xreal(values[k - 1]) - jump;
    }
    if (!(fabs(label.value) >= smallest_labelled)) continue;
    label.shown = static_cast<float>(xreal(label_sign) * label.value);
    labels.push_back(label);
  }
  return labels;
}

}  // namespace analysis
