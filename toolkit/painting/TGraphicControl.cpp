#include "painting/TGraphicControl.h"

#include "painting/VisiblePart.h"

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
  shown_ -= repainted;
  const auto visible = VisiblePart(bounds_, surface_->SurfaceSize());
  if (!visible || !repainted.intersects(*visible)) {
    return std::nullopt;
  }
  shown_ += repainted & *visible;
  return visible;
}
