/*
 * Keeps a control's bounds in its Qt widget's own geometry, with no second copy to fall out of
 * step.
 */
#include "controls/TWinControl.h"

TBounds TWinControl::BoundsRect() const {
  const QRect geometry = widget_.geometry();
  return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

void TWinControl::SetBoundsRect(const TBounds& bounds) {
  widget_.setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void TWinControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  // Without a tab stop the widget refuses focus by click too.
  widget_.setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}
