#pragma once

#include <functional>
#include <utility>

#include "TColor.h"

// A shape's fill; changing its colour repaints the shape.
class TBrush {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);

 private:
  friend class TShape;
  // Tells its owner of every change of colour through `changed`.
  TBrush(TColor color, std::function<void()> changed)
      : color_(color), changed_(std::move(changed)) {}

  TColor color_;
  std::function<void()> changed_;
};
