/*
 * Joins the plain state of PlainWindow to a Qt widget: each setter stores the new value in the
 * base class and marks the affected boxes dirty. Qt merges these requests, and paintEvent later
 * draws both circles from the state held by then.
 */
#include "PlainField.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

QRect ToQRect(const TBounds& box) {
  return {box.Left, box.Top, box.Width, box.Height};
}

}  // namespace

PlainField::PlainField(QWidget* parent) : QWidget(parent) {
  setGeometry(ToQRect(Field));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlainField::SetLeft(motion::TShapeId shape, std::int32_t left) {
  // Taken before the base class overwrites the position, or the old circle would stay on screen.
  const TBounds before = Bounds(shape);
  PlainWindow::SetLeft(shape, left);
  Moved(before, shape);
}

void PlainField::SetTop(motion::TShapeId shape, std::int32_t top) {
  const TBounds before = Bounds(shape);
  PlainWindow::SetTop(shape, top);
  Moved(before, shape);
}

void PlainField::SetBrushColor(motion::TShapeId shape, TColor color) {
  PlainWindow::SetBrushColor(shape, color);
  update(ToQRect(Bounds(shape)));
}

void PlainField::Moved(const TBounds& before, motion::TShapeId shape) {
  update(ToQRect(before));
  update(ToQRect(Bounds(shape)));
}

void PlainField::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The widget is declared opaque, so Qt erases nothing beforehand.
  painter.fillRect(event->rect(), QColor(0, 255, 255));
  painter.setPen(Qt::black);
  for (const motion::TShapeId shape : {motion::TShapeId::Shape1, motion::TShapeId::Shape2}) {
    const TBounds box = Bounds(shape);
    const TColor color = shape == motion::TShapeId::Shape1 ? Shape1Color : Shape2Color;
    // Red is the low byte: 0x00FFFF gives yellow.
    const auto bgr = static_cast<std::uint32_t>(color);
    painter.setBrush(QColor(bgr & 0xFF, bgr >> 8 & 0xFF, bgr >> 16 & 0xFF));
    // A 49 by 33 box gives side 33, inset 8; the outline adds the pixel subtracted below.
    const int side = std::min(box.Width, box.Height);
    painter.drawEllipse(box.Left + (box.Width - side) / 2, box.Top + (box.Height - side) / 2,
                        side - 1, side - 1);
  }
}
