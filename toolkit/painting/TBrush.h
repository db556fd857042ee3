#pragma once

#include "TColor.h"

class TShape;

// A shape's fill; changing its colour repaints the shape.
class TBrush {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);

 private:
  friend class TShape;
  TBrush(TShape& shape, TColor color) : shape_(shape), color_(color) {}

  TShape& shape_;
  TColor color_;
};
