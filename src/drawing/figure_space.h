// The rule that keeps a figure's labels readable: each label has a list of
// candidate places, best first, and takes the first whose box stays inside
// its area and overlaps no label or symbol placed before it and crosses no
// line (a curve, an axis, the beam). A label no candidate can take is left
// out and named, never printed over another.
#pragma once

#include <string>
#include <vector>

#include "drawing/figure_layout.h"

namespace drawing {

// The box the text takes at the candidate.
FigureBox text_box(const std::string& text, const TextLook& look, const LabelCandidate& at);

bool boxes_overlap(const FigureBox& a, const FigureBox& b);
bool line_crosses_box(const FigureLine& line, const FigureBox& box);

// Keeps the box free for later labels (a symbol, a sign's disc).
void reserve_box(FigureLayout& layout, const FigureBox& box);
// A line no label may cross, also drawn as a path by the caller.
void add_obstacle(FigureLayout& layout, platform::PicturePoint from, platform::PicturePoint to);

// Asks for the text at the first of the candidates that will fit inside area.
void place_label(FigureLayout& layout, const FigureBox& area, const std::string& text,
                 const TextLook& look, std::vector<LabelCandidate> candidates);

// Places every pending label, in the order asked: each at its first
// candidate that fits; one that none fits is left out and named in
// layout.unplaced.
void place_pending_labels(FigureLayout& layout);

}  // namespace drawing
