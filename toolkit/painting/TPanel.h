#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <vector>

#include "TColor.h"
#include "controls/TWinControl.h"
#include "painting/TControlSurface.h"
#include "painting/TGraphicControl.h"

class QPainter;

// A field with a background colour and a raised bevel one pixel wide, on whose surface its
// windowless controls are drawn in creation order, a later one over an earlier one.
//
// Its controls' changes are painted at most once a display frame. On a display server every
// repaint is a flush to the server, and controls that move every millisecond would otherwise
// flush far more often than the screen can show. Nothing is scheduled while nothing changes, and
// a change after a quiet frame is painted as soon as the handler that made it returns. Where the
// compositor tells its clients when it takes a frame, as a Wayland compositor does, the panel
// paints when it is asked, and never a frame the compositor would not show.
class TPanel : public QWidget, public TWinControl, public TControlSurface {
 public:
  struct TSettings {
    TBounds Bounds;
    TColor Color = clBtnFace;
    int TabOrder = -1;
  };

  TPanel(QWidget* parent, const TSettings& settings);
  ~TPanel() override;

  // The time between two frames: the period of the screen the panel is shown on, or of a
  // 60 Hz screen when the screen tells none.
  std::chrono::nanoseconds FramePeriod() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Clock = std::chrono::steady_clock;

  // Its controls reach these through the surface they are given, and nothing else does.
  void Attach(TGraphicControl& control) override;
  void Detach(TGraphicControl& control) override;
  void ScheduleFrame() override;
  QSize SurfaceSize() const override { return size(); }
  bool AskCompositorForFrame();
  void PaintFrame();
  void PaintBevel(QPainter& painter) const;

  TColor color_;
  std::vector<TGraphicControl*> controls_;  // in creation order
  QTimer frameTimer_;
  Clock::time_point nextFrame_;
  QPointer<QWindow> pacedBy_;  // the window whose compositor says when a frame is wanted
  bool frameAsked_ = false;
};
