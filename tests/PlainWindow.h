#pragma once

// The window as the rules of motion see it, on plain values: the layout's field and boxes,
// changed only by the rules. Shared by the fuzzer and the benchmarks.

#include "Motion.h"

class PlainWindow final : public motion::TWindow {
 public:
  TBounds Field{16, 16, 369, 321};
  TBounds Shapes[2] = {{160, 168, 49, 33}, {88, 128, 49, 33}};
  TColor Shape1Color = clFuchsia;

  TBounds FieldBounds() const override { return Field; }
  TBounds Bounds(motion::TShapeId shape) const override { return Shapes[Index(shape)]; }
  void SetLeft(motion::TShapeId shape, std::int32_t left) override {
    Shapes[Index(shape)].Left = left;
  }
  void SetTop(motion::TShapeId shape, std::int32_t top) override { Shapes[Index(shape)].Top = top; }
  void SetBrushColor(motion::TShapeId shape, TColor color) override {
    if (shape == motion::TShapeId::Shape1) {
      Shape1Color = color;
    }
  }

 private:
  static int Index(motion::TShapeId shape) { return shape == motion::TShapeId::Shape1 ? 0 : 1; }
};
