// Diagram labels are cut after their first decimal digit, whatever the
// number's width.
#include "widgets/diagram_label_text.h"

#include "widgets/number_text.h"

namespace widgets {
namespace {

constexpr int16_t label_width = 10;
constexpr int16_t label_decimals = 1;

}  // namespace

std::string diagram_label_text(float shown) {
  std::string text(label_width, ' ');
  format_real(text, label_width, shown, label_decimals);
  const std::string::size_type point = text.find('.');
  const std::string::size_type n = point == std::string::npos ? 1 : point + 2;
  return text.substr(0, n < text.size() ? n : text.size());
}

}  // namespace widgets
