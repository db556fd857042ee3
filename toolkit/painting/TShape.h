#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <optional>

#include "painting/TBrush.h"
#include "painting/TGraphicControl.h"
#include "painting/TPanel.h"

class QPainter;

// A circle, the largest its box holds, outlined in black and filled with its brush's colour:
// a windowless control drawn on its panel.
class TShape : public QObject, public TGraphicControl {
 public:
  struct TSettings {
    TBounds Bounds;
    TColor BrushColor = TColor{0xFFFFFF};
  };

  // The panel owns the shape and draws it over the controls created on it before.
  TShape(TPanel* panel, const TSettings& settings);

  TBrush& Brush() { return brush_; }
  const TBrush& Brush() const { return brush_; }

 protected:
  void Paint(QPainter& painter) const override;
  std::optional<TOpaqueCopy> OpaqueCopy(const QColor& background) const override;

 private:
  // Repaints the shape and tells assistive technology, which describes it by its colour.
  void BrushChanged();

  // The largest circle of a picture of a size, centred, on transparency or on an opaque
  // background.
  struct TSprite {
    QImage Image;
    QColor Fill;
    std::optional<QColor> Background;
  };
  const QImage& Sprite(QSize size, const std::optional<QColor>& background) const;

  TBrush brush_;
  mutable TSprite sprite_;
  mutable TSprite opaqueSprite_;
};
