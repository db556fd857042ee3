#pragma once

#include <QWidget>

#include "Graphics.h"
#include "TControl.h"

// A field with a background colour and a raised bevel one pixel wide, on whose surface its
// windowless TShape children are drawn in creation order.
class TPanel : public QWidget, public TWinControl {
 public:
  struct TSettings {
    TBounds Bounds;
    TColor Color = clAqua;
    int TabOrder = -1;
  };

  TPanel(QWidget* parent, const TSettings& settings);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintBevel(QPainter& painter) const;

  TColor color_;
};
