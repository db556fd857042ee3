/*
 * Stores a new colour before telling the owner; an equal one is ignored.
 */
#include "painting/TBrush.h"

void TBrush::SetColor(TColor color) {
  if (color == color_) {
    return;
  }
  color_ = color;
  changed_();
}
