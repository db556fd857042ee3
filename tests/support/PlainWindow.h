#pragma once

// The window as the rules of motion see it, on plain values: the layout's field and boxes,
// changed only by the rules. The one stand-in for the window in the tests of the rules, the
// fuzzer and the benchmarks.

#include "Motion.h"

class PlainWindow : public motion::TWindow {
 public:
  TBounds Field{16, 16, 369, 321};
  TBounds Shape1{160, 168, 49, 33};
  TBounds Shape2{88, 128, 49, 33};
  TColor Shape1Color = clFuchsia;
  TColor Shape2Color = clBlue;

  TBounds FieldBounds() const override { return Field; }
  TBounds Bounds(motion::TShapeId shape) const override {
    return shape == motion::TShapeId::Shape1 ? Shape1 : Shape2;
  }
  void SetLeft(motion::TShapeId shape, std::int32_t left) override { Box(shape).Left = left; }
  void SetTop(motion::TShapeId shape, std::int32_t top) override { Box(shape).Top = top; }
  void SetBrushColor(motion::TShapeId shape, TColor color) override {
    (shape == motion::TShapeId::Shape1 ? Shape1Color : Shape2Color) = color;
  }

 private:
  TBounds& Box(motion::TShapeId shape) {
    return shape == motion::TShapeId::Shape1 ? Shape1 : Shape2;
  }
};
