#include "painting/TPanel.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "controls/TWinControl.h"
#include "graphics/Graphics.h"
#include "painting/TGraphicControl.h"
#include "timers/TTimerClock.h"

TPanel::TPanel(QWidget* parent, const TSettings& settings)
    : QWidget(parent), TWinControl(this), color_(settings.Color) {
  SetBoundsRect(settings.Bounds);
  SetTabOrder(settings.TabOrder);
  SetTabStop(false);
  // Everything is painted here, every time, so Qt need not clear the area first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  frameTimer_.setSingleShot(true);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&frameTimer_, &QTimer::timeout, this, &TPanel::PaintFrame);
}

// The controls are the panel's children and are deleted after it, by QObject.
TPanel::~TPanel() {
  for (TGraphicControl* control : controls_) {
    control->SurfaceGone();
  }
}

void TPanel::Attach(TGraphicControl& control) {
  controls_.push_back(&control);
}

void TPanel::Detach(TGraphicControl& control) {
  std::erase(controls_, &control);
}

void TPanel::ScheduleFrame() {
  if (frameTimer_.isActive() || AskCompositorForFrame()) {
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

// Qt's Wayland platform delivers a window's update request when the compositor's frame callback
// comes; elsewhere an update request is only a short timer, and the display's grid does better.
bool TPanel::AskCompositorForFrame() {
  static const bool paced = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  QWindow* const shown = paced ? window()->windowHandle() : nullptr;
  if (shown == nullptr) {
    return false;
  }
  if (shown != pacedBy_) {
    if (pacedBy_ != nullptr) {
      pacedBy_->removeEventFilter(this);
    }
    pacedBy_ = shown;
    shown->installEventFilter(this);
  }
  if (!frameAsked_) {
    frameAsked_ = true;
    shown->requestUpdate();
  }
  return true;
}

bool TPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pacedBy_ && frameAsked_) {
    if (event->type() == QEvent::UpdateRequest) {
      frameAsked_ = false;
      PaintFrame();
    } else if (event->type() == QEvent::Expose) {
      // An exposed window is painted whole; a request made while it was hidden may never come.
      frameAsked_ = false;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TPanel::PaintFrame() {
  QRegion changed;
  for (TGraphicControl* control : controls_) {
    changed += control->TakeChangedArea();
  }
  // Painted here and now, so that the frame shows the controls as the last tick left them.
  repaint(changed);
  const auto ns = [](Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
  };
  nextFrame_ =
      Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(
          NextFrameDue(ns(nextFrame_), ns(Clock::now()), FramePeriod().count()))));
}

std::chrono::nanoseconds TPanel::FramePeriod() const {
  const QScreen* shownOn = screen();
  const qreal reported = shownOn ? shownOn->refreshRate() : 0;
  const qreal hertz = reported >= 1 ? reported : 60;
  return std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<qreal>(1 / hertz));
}

// Qt's raster engine fills and copies at full speed only within a clip of one rectangle, and the
// region of a frame is several; so each of its rectangles is painted on its own. A control whose
// box meets neither the bevel nor an earlier control is drawn on nothing but the background,
// which it is told, so that it may copy its picture over it instead of blending it; where that
// copy covers the whole of a rectangle, the background is not filled first.
void TPanel::paintEvent(QPaintEvent* event) {
  const QRegion& repainted = event->region();
  struct TDrawn {
    TGraphicControl* Control;
    QRect Visible;
    bool OnBackground;
  };
  const QRect inside = rect().adjusted(1, 1, -1, -1);
  std::vector<TDrawn> drawn;
  drawn.reserve(controls_.size());
  for (TGraphicControl* control : controls_) {
    if (const auto visible = control->RecordPaint(repainted)) {
      const bool alone = std::ranges::none_of(
          drawn, [&](const TDrawn& earlier) { return earlier.Visible.intersects(*visible); });
      drawn.push_back({control, *visible, alone && inside.contains(*visible)});
    }
  }
  QPainter painter(this);
  const QColor background = ToQColor(color_);
  for (const QRect& area : repainted) {
    painter.setClipRect(area);
    const bool covered = std::ranges::any_of(drawn, [&](const TDrawn& control) {
      return control.OnBackground && control.Control->Covered().contains(area);
    });
    if (!covered) {
      painter.fillRect(area, background);
    }
    if (!inside.contains(area)) {
      PaintBevel(painter);
    }
    for (const TDrawn& control : drawn) {
      if (area.intersects(control.Visible)) {
        control.Control->Paint(painter,
                               control.OnBackground ? std::optional(background) : std::nullopt);
      }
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
