/*
 * Moves or rescales a control by reading its whole box, altering it and writing it back through
 * the virtual SetBoundsRect.
 */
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
