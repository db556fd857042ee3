/*
 * Clips a box to an area whose top-left corner is the origin, taking the larger near edges and the
 * smaller far edges.
 */
#include "painting/VisiblePart.h"

#include <algorithm>
#include <cstdint>

std::optional<QRect> VisiblePart(const TBounds& box, const QSize& area) {
  const std::int64_t left = std::max<std::int64_t>(box.Left, 0);
  const std::int64_t top = std::max<std::int64_t>(box.Top, 0);
  const std::int64_t right =
      std::min<std::int64_t>(std::int64_t{box.Left} + box.Width, area.width());
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{box.Top} + box.Height, area.height());
  // Far edges are exclusive: a box ending at 0 or without width gives nothing.
  if (left >= right || top >= bottom) {
    return std::nullopt;
  }
  return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
               static_cast<int>(bottom - top));
}
