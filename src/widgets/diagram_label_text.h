// The text of a diagram's value label, as the plotter draws it and
// `vergo analyze` prints it.
#pragma once

#include <string>

namespace widgets {

// The number with one decimal (format_real, 10 places), up to and including
// its first decimal digit; the first character alone when the text holds no
// point (a number too wide for the places).
std::string diagram_label_text(float shown);

}  // namespace widgets
