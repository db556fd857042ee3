#include "painting/TGraphicControl.h"

#include <algorithm>
#include <cstdint>

#include "painting/VisiblePart.h"

namespace {

// Whether a region holds the whole of a rectangle: a region's rectangles never overlap, so their
// parts within the rectangle add up to its area only if they cover it. No region is built.
bool Holds(const QRegion& region, const QRect& rect) {
  std::int64_t covered = 0;
  for (const QRect& part : region) {
    const QRect common = part & rect;
    covered += std::int64_t{common.width()} * common.height();
  }
  return covered == std::int64_t{rect.width()} * rect.height();
}

}  // namespace

TGraphicControl::TGraphicControl(TControlSurface& surface, const TBounds& bounds)
    : surface_(&surface), bounds_(bounds) {
  surface.Attach(*this);
  Invalidate();
}

TGraphicControl::~TGraphicControl() {
  if (surface_) {
    surface_->Detach(*this);
  }
}

void TGraphicControl::SetBoundsRect(const TBounds& bounds) {
  if (bounds == bounds_) {
    return;
  }
  bounds_ = bounds;
  Invalidate();
}

void TGraphicControl::Invalidate() {
  changed_ = true;
  if (surface_) {
    surface_->ScheduleFrame();
  }
}

QRegion TGraphicControl::TakeChangedArea() {
  if (!changed_) {
    return {};
  }
  changed_ = false;
  QRegion area = shown_;
  if (const auto visible = VisiblePart(bounds_, surface_->SurfaceSize())) {
    area += *visible;
  }
  return area;
}

// Whatever asked for the paint, what it repaints now shows the control where it is, or nothing.
std::optional<QRect> TGraphicControl::RecordPaint(const QRegion& repainted) {
  const auto visible = VisiblePart(bounds_, surface_->SurfaceSize());
  // A frame repaints all of where the control was shown and where it is: the same result as
  // below, found without the region arithmetic.
  if (visible && Holds(repainted, *visible) &&
      std::all_of(shown_.begin(), shown_.end(),
                  [&](const QRect& part) { return Holds(repainted, part); })) {
    if (shown_.rectCount() != 1 || shown_.boundingRect() != *visible) {
      shown_ = *visible;
    }
    return visible;
  }
  shown_ -= repainted;
  if (!visible || !repainted.intersects(*visible)) {
    return std::nullopt;
  }
  shown_ += repainted & *visible;
  return visible;
}
