#include "TShape.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

std::optional<QRect> VisiblePart(const TBounds& box, const QSize& area) {
  const std::int64_t left = std::max<std::int64_t>(box.Left, 0);
  const std::int64_t top = std::max<std::int64_t>(box.Top, 0);
  const std::int64_t right =
      std::min<std::int64_t>(std::int64_t{box.Left} + box.Width, area.width());
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{box.Top} + box.Height, area.height());
  if (left >= right || top >= bottom) {
    return std::nullopt;
  }
  return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
               static_cast<int>(bottom - top));
}

void TBrush::SetColor(TColor color) {
  if (color == color_) {
    return;
  }
  color_ = color;
  shape_.Invalidate(shape_.bounds_);
}

TShape::TShape(QWidget* parent, const TSettings& settings)
    : QObject(parent), parent_(*parent), bounds_(settings.Bounds) {
  brush_.color_ = settings.BrushColor;
  Invalidate(bounds_);
}

void TShape::SetBoundsRect(const TBounds& bounds) {
  if (bounds == bounds_) {
    return;
  }
  Invalidate(bounds_);
  bounds_ = bounds;
  Invalidate(bounds_);
}

void TShape::Invalidate(const TBounds& area) const {
  if (const auto visible = VisiblePart(area, parent_.size())) {
    parent_.update(*visible);
  }
}

void TShape::Paint(QPainter& painter, const QRect& dirty) const {
  const auto visible = VisiblePart(bounds_, parent_.size());
  if (!visible || !visible->intersects(dirty)) {
    return;
  }
  // The box meets the parent, so its coordinates are small and the arithmetic below is safe.
  const int side = std::min(bounds_.Width, bounds_.Height);
  if (side <= 0) {
    return;
  }
  const int x = bounds_.Left + (bounds_.Width - side) / 2;
  const int y = bounds_.Top + (bounds_.Height - side) / 2;
  painter.save();
  painter.setClipRect(*visible, Qt::IntersectClip);
  painter.drawImage(x, y, Sprite(side));
  painter.restore();
}

// Rasterising an outlined ellipse costs far more than copying one, and a moving shape is
// repainted on every tick; so the circle is drawn once per size and colour and then copied.
const QImage& TShape::Sprite(int side) const {
  const QColor fill = ToQColor(brush_.Color());
  if (sprite_.width() != side || spriteFill_ != fill) {
    sprite_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite_.fill(Qt::transparent);
    QPainter painter(&sprite_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(fill);
    // A 1-pixel outline covers width + 1 columns; the square's right and bottom edges stay out.
    painter.drawEllipse(QRect(0, 0, side - 1, side - 1));
    spriteFill_ = fill;
  }
  return sprite_;
}
