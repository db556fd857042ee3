#include "TShape.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

#include "TPanel.h"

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
  shape_.Changed();
  QAccessibleEvent described(&shape_, QAccessible::DescriptionChanged);  // told by its colour
  QAccessible::updateAccessibility(&described);
}

TShape::TShape(QWidget* parent, const TSettings& settings)
    : QObject(parent),
      parent_(dynamic_cast<TPanel&>(*parent)),
      bounds_(settings.Bounds),
      shownBounds_(settings.Bounds) {
  brush_.color_ = settings.BrushColor;
  Changed();
}

void TShape::SetBoundsRect(const TBounds& bounds) {
  if (bounds == bounds_) {
    return;
  }
  bounds_ = bounds;
  Changed();
}

void TShape::Changed() {
  changed_ = true;
  parent_.ScheduleFrame();
}

QRegion TShape::TakeChangedArea() {
  QRegion area;
  if (changed_) {
    for (const TBounds& box : {shownBounds_, bounds_}) {
      if (const auto visible = VisiblePart(box, parent_.size())) {
        area += *visible;
      }
    }
    shownBounds_ = bounds_;
    changed_ = false;
  }
  return area;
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
