#pragma once

// The window as the rules of motion see it, on plain values: the layout's field and boxes,
// changed only by the rules. The one stand-in for the window in the tests of the rules, the
// fuzzer and the benchmarks.

#include <cstdlib>

#include "Motion.h"

class PlainWindow : public motion::TWindow {
 public:
  TBounds Field{16, 16, 369, 321};
  TBounds Shape1{160, 168, 49, 33};
  TBounds Shape2{88, 128, 49, 33};
  TColor Shape1Color = clFuchsia;
  TColor Shape2Color = clBlue;

  TBounds FieldBounds() const override { return Field; }
  TBounds Bounds(motion::TShapeId shape) const override { return this->*FieldsOf(shape).Box; }
  void SetLeft(motion::TShapeId shape, std::int32_t left) override {
    (this->*FieldsOf(shape).Box).Left = left;
  }
  void SetTop(motion::TShapeId shape, std::int32_t top) override {
    (this->*FieldsOf(shape).Box).Top = top;
  }
  void SetBrushColor(motion::TShapeId shape, TColor color) override {
    this->*FieldsOf(shape).Color = color;
  }

 private:
  struct TShapeFields {
    TBounds PlainWindow::*Box;
    TColor PlainWindow::*Color;
  };

  static TShapeFields FieldsOf(motion::TShapeId shape) {
    switch (shape) {
      case motion::TShapeId::Shape1:
        return {&PlainWindow::Shape1, &PlainWindow::Shape1Color};
      case motion::TShapeId::Shape2:
        return {&PlainWindow::Shape2, &PlainWindow::Shape2Color};
    }
    std::abort();  // not a shape of this window
  }
};
