#pragma once

#include <QSize>

class TGraphicControl;

// What a windowless control needs of the control it is drawn on: to be drawn there while it
// lives, to have a frame painted when it changes, and the size of the surface it is clipped to.
class TControlSurface {
 public:
  virtual void Attach(TGraphicControl& control) = 0;
  virtual void Detach(TGraphicControl& control) = 0;
  virtual void ScheduleFrame() = 0;
  virtual QSize SurfaceSize() const = 0;

 protected:
  // Never deleted through the interface: the surface owns its controls, not they it.
  ~TControlSurface() = default;
};
