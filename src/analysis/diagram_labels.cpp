// The label rule of the diagrams: which special points get a value label,
// which number it shows and its text. The plotter draws what this decides,
// and `vergo analyze` prints the same decisions.
#include "analysis/diagram_labels.h"

#include <cmath>

#include "widgets/number_text.h"

namespace analysis {
namespace {

constexpr long double smallest_labelled = 0.1L;  // magnitudes below get no label
constexpr int16_t label_width = 10;
constexpr int16_t label_decimals = 1;

// The number up to and including its first decimal digit; the first
// character alone when the text holds no point (a number too wide).
std::string label_text(float shown) {
  std::string text(label_width, ' ');
  widgets::format_real(text, label_width, shown, label_decimals);
  const std::string::size_type point = text.find('.');
  const std::string::size_type n = point == std::string::npos ? 1 : point + 2;
  return text.substr(0, n < text.size() ? n : text.size());
}

}  // namespace

std::vector<DiagramLabel> decide_diagram_labels(const float* values, int16_t point_count,
                                                const int16_t* special_points,
                                                int16_t special_count, float jump,
                                                int16_t label_sign) {
  std::vector<DiagramLabel> labels;
  for (int16_t j = 1; j <= special_count; ++j) {
    const int16_t k = special_points[j - 1];
    if (k < 0 || k + 1 > point_count) continue;  // beyond the last point
    DiagramLabel label;
    label.list_position = j;
    label.index = k;
    label.value = values[k];
    if (j == special_count && jump != 0.0f) {
      // The value just right of the load whose jump lies here.
      if (k < 1) continue;
      label.right_aligned = false;
      label.value = static_cast<long double>(values[k - 1]) - jump;
    }
    if (!(std::fabs(label.value) >= smallest_labelled)) continue;
    label.shown = static_cast<float>(static_cast<long double>(label_sign) * label.value);
    label.text = label_text(label.shown);
    labels.push_back(label);
  }
  return labels;
}

}  // namespace analysis
