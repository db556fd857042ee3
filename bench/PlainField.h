#pragma once

// The reference for the cost of ticks: the field as a developer would write it in plain Qt, a
// widget that draws the circles with QPainter and, whenever the rules move a box, asks Qt to
// repaint the box's old and new areas at once.

#include <QWidget>

#include "PlainWindow.h"

class PlainField : public QWidget, public PlainWindow {
 public:
  explicit PlainField(QWidget* parent);

  void SetLeft(motion::TShapeId shape, std::int32_t left) override;
  void SetTop(motion::TShapeId shape, std::int32_t top) override;
  void SetBrushColor(motion::TShapeId shape, TColor color) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Moved(const TBounds& before, motion::TShapeId shape);
};
