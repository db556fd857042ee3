#pragma once

#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <optional>
#include <vector>

#include "controls/TControl.h"
#include "graphics/Graphics.h"

class QPainter;
class TPanel;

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
  // Registers with the panel, which draws its controls in the order they were created.
  TGraphicControl(TPanel& panel, const TBounds& bounds);
  ~TGraphicControl();

  // Asks for the control to be repainted at the panel's next frame.
  void Invalidate();

  // Draws the control within its box, in the panel's coordinates, leaving the painter as it
  // found it; the painter is clipped to a part of the panel that is being repainted. Where the
  // box shows nothing but the panel's background, its colour is given.
  virtual void Paint(QPainter& painter, const std::optional<QColor>& background) const = 0;

 private:
  friend class TPanel;
  // Records what a paint of the panel shows of the control; the part of the panel where it
  // draws the control, if any.
  std::optional<QRect> RecordPaint(const QRegion& repainted);
  QRegion TakeChangedArea();

  TPanel* panel_;  // none once the panel has gone, while its children are being deleted
  TBounds bounds_;
  // Where the panel's surface may show the control: wherever a paint of the panel, of any
  // origin, last drew it. A paint that Qt defers or makes of its own accord (a resize, an
  // expose) draws the control where it is at that moment, not where the last frame put it.
  QRegion shown_;
  bool changed_ = true;
};

// A field with a background colour and a raised bevel one pixel wide, on whose surface its
// windowless controls are drawn in creation order, a later one over an earlier one.
//
// Its controls' changes are painted at most once a display frame. On a display server every
// repaint is a flush to the server, and controls that move every millisecond would otherwise
// flush far more often than the screen can show. Nothing is scheduled while nothing changes, and
// a change after a quiet frame is painted as soon as the handler that made it returns. Where the
// compositor tells its clients when it takes a frame, as a Wayland compositor does, the panel
// paints when it is asked, and never a frame the compositor would not show.
class TPanel : public QWidget, public TWinControl {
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
  friend class TGraphicControl;
  using Clock = std::chrono::steady_clock;

  void ScheduleFrame();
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

// The part of a box that lies within an area of the given size, computed without overflow for any
// 32-bit box; nothing when they do not meet.
std::optional<QRect> VisiblePart(const TBounds& box, const QSize& area);
