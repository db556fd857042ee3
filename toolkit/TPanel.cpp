#include "TPanel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "TShape.h"

TPanel::TPanel(QWidget* parent, const TSettings& settings)
    : QWidget(parent), TWinControl(this), color_(settings.Color) {
  SetBoundsRect(settings.Bounds);
  SetTabOrder(settings.TabOrder);
  SetTabStop(false);
  // Everything is painted here, every time, so Qt need not clear the area first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  frameTimer_.setSingleShot(true);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&frameTimer_, &QTimer::timeout, this, [this] { PaintFrame(); });
}

void TPanel::ScheduleFrame() {
  if (frameTimer_.isActive()) {
    return;
  }
  // Even a frame that is due waits for the event loop, so that it shows all the changes of the
  // handler now running and never half of them. Rounded up, so that no frame comes early.
  const Clock::time_point now = Clock::now();
  if (now >= nextFrame_) {
    nextFrame_ = now;
  }
  frameTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(nextFrame_ - now));
}

// Frames follow one another on the display's grid; a frame that came a whole period late
// starts the grid afresh, so that two frames are never closer than that.
void TPanel::PaintFrame() {
  QRegion changed;
  for (QObject* child : children()) {
    if (auto* shape = dynamic_cast<TShape*>(child)) {
      changed += shape->TakeChangedArea();
    }
  }
  // Painted here and now: a paint left to the event loop could come after another tick, and
  // would then draw a shape where the area taken for it does not reach.
  repaint(changed);
  const Clock::time_point now = Clock::now();
  nextFrame_ += FramePeriod();
  if (nextFrame_ <= now) {
    nextFrame_ = now + FramePeriod();
  }
}

TPanel::Clock::duration TPanel::FramePeriod() const {
  const QScreen* shownOn = screen();
  const qreal reported = shownOn ? shownOn->refreshRate() : 0;
  const qreal hertz = reported >= 1 ? reported : 60;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<qreal>(1 / hertz));
}

void TPanel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QColor background = ToQColor(color_);
  for (const QRect& area : event->region()) {
    painter.fillRect(area, background);
  }
  PaintBevel(painter);
  for (const QObject* child : children()) {
    if (const auto* shape = dynamic_cast<const TShape*>(child)) {
      shape->Paint(painter, event->rect());
    }
  }
}

void TPanel::PaintBevel(QPainter& painter) const {
  const int w = width();
  const int h = height();
  const QColor highlight = ToQColor(clBtnHighlight);
  const QColor shadow = ToQColor(clBtnShadow);
  // Drawn as the classic 3-D frame is: the shadow owns the top-right and bottom-left corners.
  painter.fillRect(0, 0, w - 1, 1, highlight);
  painter.fillRect(0, 0, 1, h - 1, highlight);
  painter.fillRect(w - 1, 0, 1, h, shadow);
  painter.fillRect(0, h - 1, w, 1, shadow);
}
