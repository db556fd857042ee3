#pragma once

// The component layer: VCL-style controls on Qt Widgets. Each class wraps the Qt widget that
// already does the job and adds only the semantics of its classic counterpart: properties named
// as there (Left, Caption, Position, …), events as TNotifyEvent handlers, and a layout that is
// built from data with no handler running until it is complete. It knows nothing of any program.

#include <cstdint>

#include "TBounds.h"

// Anything placed on a form: a box relative to its parent's client area.
class TControl {
 public:
  virtual TBounds BoundsRect() const = 0;
  virtual void SetBoundsRect(const TBounds& bounds) = 0;

  std::int32_t Left() const { return BoundsRect().Left; }
  std::int32_t Top() const { return BoundsRect().Top; }
  std::int32_t Width() const { return BoundsRect().Width; }
  std::int32_t Height() const { return BoundsRect().Height; }
  void SetLeft(std::int32_t left);
  void SetTop(std::int32_t top);

  // Rescales the control by m/d when its form is shown on a screen of another text height.
  virtual void ChangeScale(int m, int d, int screenDpi);

 protected:
  ~TControl() = default;
};
