#include "painting/TBrush.h"

#include <QAccessible>

#include "painting/TShape.h"

void TBrush::SetColor(TColor color) {
  if (color == color_) {
    return;
  }
  color_ = color;
  shape_.Invalidate();
  QAccessibleEvent described(&shape_, QAccessible::DescriptionChanged);  // told by its colour
  QAccessible::updateAccessibility(&described);
}
