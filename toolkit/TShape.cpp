#include "TShape.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

void TBrush::SetColor(TColor color) {
  if (color == color_) {
    return;
  }
  color_ = color;
  shape_.Invalidate();
  QAccessibleEvent described(&shape_, QAccessible::DescriptionChanged);  // told by its colour
  QAccessible::updateAccessibility(&described);
}

TShape::TShape(TPanel* panel, const TSettings& settings)
    : QObject(panel),
      TGraphicControl(*panel, settings.Bounds),
      brush_(*this, settings.BrushColor) {}

// Only called where the box meets the panel, so its coordinates are small and the arithmetic
// below is safe.
void TShape::Paint(QPainter& painter) const {
  const TBounds box = BoundsRect();
  const int side = std::min(box.Width, box.Height);
  if (side <= 0) {
    return;
  }
  painter.drawImage(box.Left + (box.Width - side) / 2, box.Top + (box.Height - side) / 2,
                    Sprite(side));
}

// Rasterising an outlined ellipse costs far more than copying one, and a moving shape is
// repainted on every frame; so the circle is drawn once per size and colour and then copied.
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
