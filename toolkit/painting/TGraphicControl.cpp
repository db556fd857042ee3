#include "painting/TGraphicControl.h"

#include "painting/TPanel.h"
#include "painting/VisiblePart.h"

TGraphicControl::TGraphicControl(TPanel& panel, const TBounds& bounds)
    : panel_(&panel), bounds_(bounds) {
  panel.controls_.push_back(this);
  Invalidate();
}

TGraphicControl::~TGraphicControl() {
  if (panel_) {
    std::erase(panel_->controls_, this);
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
  if (panel_) {
    panel_->ScheduleFrame();
  }
}

QRegion TGraphicControl::TakeChangedArea() {
  if (!changed_) {
    return {};
  }
  changed_ = false;
  QRegion area = shown_;
  if (const auto visible = VisiblePart(bounds_, panel_->size())) {
    area += *visible;
  }
  return area;
}

// Whatever asked for the paint, what it repaints now shows the control where it is, or nothing.
std::optional<QRect> TGraphicControl::RecordPaint(const QRegion& repainted) {
  shown_ -= repainted;
  const auto visible = VisiblePart(bounds_, panel_->size());
  if (!visible || !repainted.intersects(*visible)) {
    return std::nullopt;
  }
  shown_ += repainted & *visible;
  return visible;
}
