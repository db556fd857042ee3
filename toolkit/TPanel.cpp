#include "TPanel.h"

#include <QPaintEvent>
#include <QPainter>

#include "TShape.h"

TPanel::TPanel(QWidget* parent, const TSettings& settings)
    : QWidget(parent), TWinControl(this), color_(settings.Color) {
  SetBoundsRect(settings.Bounds);
  SetTabOrder(settings.TabOrder);
  SetTabStop(false);
  // Everything is painted here, every time, so Qt need not clear the area first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), ToQColor(color_));
  PaintBevel(painter);
  for (const QObject* child : children()) {
    if (const auto* shape = dynamic_cast<const TShape*>(child)) {
      shape->Paint(painter, event->rect());
    }
  }
}

void TPanel::PaintBevel(QPainter& painter) const {
  const int w = width();
  const int h = height();
  const QColor highlight = ToQColor(clBtnHighlight);
  const QColor shadow = ToQColor(clBtnShadow);
  // Drawn as the classic 3-D frame is: the shadow owns the top-right and bottom-left corners.
  painter.fillRect(0, 0, w - 1, 1, highlight);
  painter.fillRect(0, 0, 1, h - 1, highlight);
  painter.fillRect(w - 1, 0, 1, h, shadow);
  painter.fillRect(0, h - 1, w, 1, shadow);
}
