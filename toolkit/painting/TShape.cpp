#include "painting/TShape.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

#include "graphics/Graphics.h"

TShape::TShape(TPanel* panel, const TSettings& settings)
    : QObject(panel),
      TGraphicControl(*panel, settings.Bounds),
      brush_(settings.BrushColor, [this] { BrushChanged(); }) {}

void TShape::BrushChanged() {
  Invalidate();
  QAccessibleEvent described(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
}

// Only called where the box meets the panel, so its coordinates are small and the arithmetic
// below is safe. The circle's square lies within the box.
void TShape::Paint(QPainter& painter) const {
  const TBounds box = BoundsRect();
  const int side = std::min(box.Width, box.Height);
  if (side > 0) {
    painter.drawImage(box.Left + (box.Width - side) / 2, box.Top + (box.Height - side) / 2,
                      Sprite(QSize(side, side), std::nullopt));
  }
}

// The whole box, the background beside the circle included, so that the panel need not fill it.
std::optional<TGraphicControl::TOpaqueCopy> TShape::OpaqueCopy(const QColor& background) const {
  const TBounds box = BoundsRect();
  if (std::min(box.Width, box.Height) <= 0) {
    return std::nullopt;
  }
  return TOpaqueCopy{&Sprite(QSize(box.Width, box.Height), background), {box.Left, box.Top}};
}

// Rasterising an outlined ellipse costs far more than copying one, and a moving shape is
// repainted on every frame; so the circle is drawn once per size and colour and then copied. On
// a known background it is copied opaque, which is cheaper than blending its corners.
const QImage& TShape::Sprite(QSize size, const std::optional<QColor>& background) const {
  const QColor fill = ToQColor(brush_.Color());
  TSprite& sprite = background ? opaqueSprite_ : sprite_;
  if (sprite.Image.size() != size || sprite.Fill != fill || sprite.Background != background) {
    sprite.Image =
        QImage(size, background ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    sprite.Image.fill(background.value_or(Qt::transparent));
    QPainter painter(&sprite.Image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(fill);
    // A 1-pixel outline covers width + 1 columns; the square's right and bottom edges stay out.
    const int side = std::min(size.width(), size.height());
    painter.drawEllipse(
        QRect((size.width() - side) / 2, (size.height() - side) / 2, side - 1, side - 1));
    sprite.Fill = fill;
    sprite.Background = background;
  }
  return sprite.Image;
}
