// The figure a textbook prints for a beam: the free body with its supports,
// loads and reactions, and under it, on the same x scale, the Q and M
// diagrams with their values. Laid out once, from the exact analysis, into
// a vector picture and the boxes of every label; the painters (PDF, PNG,
// SVG) only paint the picture, and tests read the boxes.
#pragma once

#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "analysis/exact_text.h"
#include "platform/vector_picture.h"

namespace drawing {

// Points, from the picture's top left corner.
struct FigureBox {
  double x = 0, y = 0, width = 0, height = 0;
};

struct FigureLine {
  platform::PicturePoint from, to;
};

// What the figure shows: the whole answer, or the task a student is set
// (the free body without the reactions, nothing below it).
enum class FigurePart { answer, task };

struct FigureStyle {
  analysis::Language language = analysis::Language::english;
  bool colour = false;  // the screen's colours on white; else black and greys
  FigurePart part = FigurePart::answer;
  std::string title;  // written over the figure ("Вариант 3"); none when empty
};

// Where a label may stand: its start, middle or end at x on the baseline.
struct LabelCandidate {
  double x = 0, baseline = 0;
  platform::TextAnchor anchor = platform::TextAnchor::start;
  bool backed = false;  // on a white box: a place inside a hatched area
};

struct TextLook {
  double size = 8;
  bool bold = false;
  uint32_t colour = platform::picture_black;
};

// A label waiting for its place: labels are placed once every line and
// symbol is drawn, in the order asked, so that none is crossed later.
struct PendingLabel {
  std::string text;
  TextLook look;
  FigureBox area;  // the label stays inside
  std::vector<LabelCandidate> candidates;  // best first
};

// Every text of the figure with the box it takes (its advance by the font's
// ascent and descent).
struct FigureLabel {
  std::string text;
  FigureBox box;
};

struct FigureLayout {
  platform::Picture picture;
  std::vector<FigureLabel> labels;  // one per text of the picture, in its order
  std::vector<FigureLine> lines;    // the curves, axes and beam no label may cross
  std::vector<FigureBox> symbols;   // boxes kept free of labels: supports, signs, arrows
  std::vector<FigureBox> areas;     // the hatched areas in strips: only a label on a white
                                    // box may stand in one
  FigureBox free_body, shear, moment;  // the bands (the diagrams' empty in a task)
  double x0 = 0, metre = 0;  // the beam's x = 0 on the page, and points per metre
  std::vector<PendingLabel> pending;   // asked for, not yet placed
  std::vector<std::string> unplaced;   // labels no candidate could take (left out)
};

// The height a task's figure (the free body alone) needs, title included.
double task_figure_height(const FigureStyle& style);

// The figure of a solved beam on a picture of width x height points.
FigureLayout layout_figure(const analysis::ExactBeam& beam, double width, double height,
                           const FigureStyle& style);

}  // namespace drawing
