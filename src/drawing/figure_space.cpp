// Boxes are compared with a small gap so that two labels never touch; a
// line is tested against a box by clipping it to the box (Liang-Barsky).
#include "drawing/figure_space.h"

#include <algorithm>

#include "drawing/text_metrics.h"

namespace drawing {
namespace {

// Only the candidate's box is grown by this gap; boxes already placed are stored as they are, so
// two labels end up at least 0.8 apart, not 1.6.
constexpr double label_gap = 0.8;  // points kept free around every label

bool inside(const FigureBox& inner, const FigureBox& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

FigureBox grown(const FigureBox& b, double by) {
  return {b.x - by, b.y - by, b.width + 2 * by, b.height + 2 * by};
}

// Clips the parameter range [t0, t1] by p t <= q.
bool clip(double p, double q, double& t0, double& t1) {
  // With p zero the line runs parallel to this edge: it lies on the right side for its whole
  // length or not at all, and dividing by p is avoided.
  if (p == 0) return q >= 0;
  const double t = q / p;
  // A negative p means the line is entering, so t0 rises; a positive one means it is leaving, so
  // t1 falls. For x from 0 to 10 and a box from 4 to 6, the range becomes 0.4 to 0.6.
  if (p < 0) {
    if (t > t1) return false;
    t0 = std::max(t0, t);
  } else {
    if (t < t0) return false;
    t1 = std::min(t1, t);
  }
  return true;
}

bool fits(FigureLayout& layout, const FigureBox& area, const FigureBox& box, bool backed) {
  if (!inside(box, area)) return false;
  const FigureBox kept = grown(box, label_gap);
  for (const FigureLabel& label : layout.labels)
    if (boxes_overlap(kept, label.box)) return false;
  for (const FigureBox& symbol : layout.symbols)
    if (boxes_overlap(kept, symbol)) return false;
  for (const FigureLine& line : layout.lines)
    if (line_crosses_box(line, kept)) return false;
  // Only hatching may lie under a backed label, because its white backing hides it; labels,
  // symbols and lines rule out every candidate. The hatching test uses the box without the gap.
  if (!backed)
    for (const FigureBox& hatched : layout.areas)
      if (boxes_overlap(box, hatched)) return false;
  return true;
}

}  // namespace

FigureBox text_box(const std::string& text, const TextLook& look, const LabelCandidate& at) {
  const double width = text_width(text, look.size, look.bold);
  double left = at.x;
  if (at.anchor == platform::TextAnchor::middle) left -= width / 2;
  if (at.anchor == platform::TextAnchor::end) left -= width;
  // The page's y grows downwards, so the top is above the baseline by the ascent. At size 10 and
  // baseline 50 the box starts at 42.5 and is 9.7 high.
  return {left, at.baseline - text_ascent * look.size, width,
          (text_ascent + text_descent) * look.size};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool boxes_overlap(const FigureBox& a, const FigureBox& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

// Touching counts as crossing here, unlike in boxes_overlap. A line of zero length is tested as a
// point.
bool line_crosses_box(const FigureLine& line, const FigureBox& box) {
  const double dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
  double t0 = 0, t1 = 1;
  return clip(-dx, line.from.x - box.x, t0, t1) &&
         clip(dx, box.x + box.width - line.from.x, t0, t1) &&
         clip(-dy, line.from.y - box.y, t0, t1) &&
         clip(dy, box.y + box.height - line.from.y, t0, t1) && t0 <= t1;
}

void reserve_box(FigureLayout& layout, const FigureBox& box) { layout.symbols.push_back(box); }

void add_obstacle(FigureLayout& layout, platform::PicturePoint from, platform::PicturePoint to) {
  layout.lines.push_back({from, to});
}

void place_label(FigureLayout& layout, const FigureBox& area, const std::string& text,
                 const TextLook& look, std::vector<LabelCandidate> candidates) {
  // Nothing is measured or tested yet, so lines and symbols added after this call still count when
  // the label is placed.
  layout.pending.push_back({text, look, area, std::move(candidates)});
}

void place_pending_labels(FigureLayout& layout) {
  std::vector<PendingLabel> pending;
  // Emptying the queue first means a second call places only labels asked for since, while those
  // placed earlier still block them.
  pending.swap(layout.pending);
  for (const PendingLabel& label : pending) {
    bool placed = false;
    for (const LabelCandidate& at : label.candidates) {
      const FigureBox box = text_box(label.text, label.look, at);
      if (!fits(layout, label.area, box, at.backed)) continue;
      layout.labels.push_back({label.text, box});
      if (at.backed) {
        // Half the gap keeps the white 0.4 short of the neighbouring labels' boxes.
        const FigureBox b = grown(box, label_gap / 2);
        platform::PicturePath backing;
        backing.points = {{b.x, b.y}, {b.x + b.width, b.y}, {b.x + b.width, b.y + b.height},
                          {b.x, b.y + b.height}};
        backing.closed = true;
        backing.fill = platform::picture_white;
        layout.picture.paths.push_back(std::move(backing));
      }
      layout.picture.texts.push_back({at.x, at.baseline, label.look.size, label.look.bold,
                                      at.anchor, label.look.colour, label.text});
      placed = true;
      break;
    }
    if (!placed) layout.unplaced.push_back(label.text);
  }
}

}  // namespace drawing
