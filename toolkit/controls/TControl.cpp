#include "controls/TControl.h"

#include "graphics/Scaling.h"

void TControl::SetLeft(std::int32_t left) {
  TBounds bounds = BoundsRect();
  bounds.Left = left;
  SetBoundsRect(bounds);
}

void TControl::SetTop(std::int32_t top) {
  TBounds bounds = BoundsRect();
  bounds.Top = top;
  SetBoundsRect(bounds);
}

void TControl::ChangeScale(int m, int d, int /*screenDpi*/) {
  SetBoundsRect(ScaledBounds(BoundsRect(), m, d));
}

TBounds TWinControl::BoundsRect() const {
  const QRect geometry = widget_.geometry();
  return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

void TWinControl::SetBoundsRect(const TBounds& bounds) {
  widget_.setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void TWinControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  widget_.setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}
