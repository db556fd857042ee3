#pragma once

#include <QImage>
#include <QRegion>
#include <optional>

#include "controls/TControl.h"
#include "painting/TControlSurface.h"

class QPainter;

// A windowless control: it has no widget of its own and is drawn by the panel it is given, on
// the panel's surface, clipped to its box and to the panel. A change is painted at the panel's
// next display frame, and then only the area in which the panel's surface may still show the
// control and the area it covers now: places it passed through between two frames were never
// drawn. Any 32-bit position is safe: a box outside its panel draws nothing.
class TGraphicControl : public TControl {
 public:
  TGraphicControl(const TGraphicControl&) = delete;
  TGraphicControl& operator=(const TGraphicControl&) = delete;

  TBounds BoundsRect() const override { return bounds_; }
  void SetBoundsRect(const TBounds& bounds) override;

 protected:
  // Registers with the surface, which draws its controls in the order they were created.
  TGraphicControl(TControlSurface& surface, const TBounds& bounds);
  ~TGraphicControl();

  // Asks for the control to be repainted at the panel's next frame.
  void Invalidate();

  // Draws the control within its box, in the panel's coordinates, leaving the painter as it
  // found it; the painter is clipped to a part of the panel that is being repainted.
  virtual void Paint(QPainter& painter) const = 0;

  // A picture of opaque pixels (Format_RGB32) and where its top-left corner goes, in the
  // panel's coordinates: what the control looks like on the panel's background, there and
  // wherever the picture does not cover.
  struct TOpaqueCopy {
    const QImage* Picture;
    QPoint At;
  };
  // Where the box shows nothing but the panel's background, of that colour, a control may be
  // drawn as a copy, which costs less than painting it. Asked only of a control whose box lies
  // within the panel; the picture lasts until the control next changes.
  virtual std::optional<TOpaqueCopy> OpaqueCopy(const QColor& /*background*/) const {
    return std::nullopt;
  }

 private:
  // Only the panel paints its controls and outlives them as their owner.
  friend class TPanel;
  void SurfaceGone() { surface_ = nullptr; }
  // Records what a paint of the panel shows of the control; the part of the panel where it
  // draws the control, if any.
  std::optional<QRect> RecordPaint(const QRegion& repainted);
  QRegion TakeChangedArea();

  TControlSurface* surface_;  // none once the panel has gone, while its children are deleted
  TBounds bounds_;
  // Where the panel's surface may show the control: wherever a paint of the panel, of any
  // origin, last drew it. A paint that Qt defers or makes of its own accord (a resize, an
  // expose) draws the control where it is at that moment, not where the last frame put it.
  QRegion shown_;
  bool changed_ = true;
};
