#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <optional>

#include "Graphics.h"
#include "TControl.h"

class QPainter;
class TShape;

// A shape's fill; changing its colour repaints the shape.
class TBrush {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);

 private:
  friend class TShape;
  explicit TBrush(TShape& shape) : shape_(shape) {}

  TShape& shape_;
  TColor color_ = TColor{0xFFFFFF};
};

// A circle, the largest its box holds, outlined in black and filled with its brush's colour.
// A windowless control: it has no widget of its own and is drawn by its parent, a TPanel, on the
// parent's surface, clipped to its box and to the parent. Moving it repaints only the area it
// leaves and the area it covers. Any 32-bit position is safe: a box outside its parent draws
// nothing.
class TShape : public QObject, public TControl {
 public:
  struct TSettings {
    TBounds Bounds;
    TColor BrushColor = TColor{0xFFFFFF};
  };

  TShape(QWidget* parent, const TSettings& settings);

  TBounds BoundsRect() const override { return bounds_; }
  void SetBoundsRect(const TBounds& bounds) override;

  TBrush& Brush() { return brush_; }
  const TBrush& Brush() const { return brush_; }

  // Draws the shape where it meets the dirty part of its parent.
  void Paint(QPainter& painter, const QRect& dirty) const;

 private:
  friend class TBrush;
  void Invalidate(const TBounds& area) const;
  const QImage& Sprite(int side) const;

  QWidget& parent_;
  TBounds bounds_;
  TBrush brush_{*this};
  mutable QImage sprite_;
  mutable QColor spriteFill_;
};

// The part of a box that lies within an area of the given size, computed without overflow for any
// 32-bit box; nothing when they do not meet.
std::optional<QRect> VisiblePart(const TBounds& box, const QSize& area);
