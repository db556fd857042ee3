#pragma once

#include <QTimer>
#include <QWidget>
#include <chrono>

#include "Graphics.h"
#include "TControl.h"

// A field with a background colour and a raised bevel one pixel wide, on whose surface its
// windowless TShape children are drawn in creation order.
//
// Its shapes' changes are painted at most once a display frame. On a display server every
// repaint is a flush to the server, and shapes that move every millisecond would otherwise flush
// far more often than the screen can show. Nothing is scheduled while nothing changes, and a
// change after a quiet frame is painted as soon as the handler that made it returns.
class TPanel : public QWidget, public TWinControl {
 public:
  struct TSettings {
    TBounds Bounds;
    TColor Color = clAqua;
    int TabOrder = -1;
  };

  TPanel(QWidget* parent, const TSettings& settings);

  // Asks for the next display frame, in which every shape's changes are painted.
  void ScheduleFrame();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  using Clock = std::chrono::steady_clock;

  void PaintBevel(QPainter& painter) const;
  void PaintFrame();
  Clock::duration FramePeriod() const;

  TColor color_;
  QTimer frameTimer_;
  Clock::time_point nextFrame_;
};
