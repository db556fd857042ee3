#include "painting/TPanel.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cstring>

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

namespace {

// The picture a paint of the widget writes into, when plain copies of 32-bit colours may write
// it: an image with one device pixel to each of its pixels, held as those colours, as the
// window's backing store is on a raster platform. Anything else, such as a pixmap being grabbed,
// is painted through a QPainter.
QImage* PlainImage(QPaintDevice* device) {
  if (device == nullptr || device->devType() != QInternal::Image) {
    return nullptr;
  }
  auto* const image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  const bool plain =
      (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
      image->devicePixelRatio() == 1;
  return plain ? image : nullptr;
}

// Both within the image, in its coordinates.
void Fill(QImage& image, const QRect& area, QRgb colour) {
  const qsizetype stride = image.bytesPerLine();
  uchar* row = image.bits() + area.top() * stride + area.left() * qsizetype{sizeof(QRgb)};
  for (int y = 0; y < area.height(); ++y, row += stride) {
    std::fill_n(reinterpret_cast<QRgb*>(row), area.width(), colour);
  }
}

// The part of a picture whose top-left corner goes to `at` that lies in the area, both in the
// image's coordinates and the area within the image.
void Copy(QImage& image, const QRect& area, const QImage& picture, QPoint at) {
  const QRect part = area & QRect(at, picture.size());
  const qsizetype stride = image.bytesPerLine();
  const qsizetype pictureStride = picture.bytesPerLine();
  constexpr qsizetype pixel = sizeof(QRgb);
  uchar* to = image.bits() + part.top() * stride + part.left() * pixel;
  const uchar* from =
      picture.constBits() + (part.top() - at.y()) * pictureStride + (part.left() - at.x()) * pixel;
  for (int y = 0; y < part.height(); ++y, to += stride, from += pictureStride) {
    std::memcpy(to, from, static_cast<std::size_t>(part.width() * pixel));
  }
}

}  // namespace

// Each rectangle of the region is painted on its own: Qt's raster engine fills and copies at
// full speed only within a clip of one rectangle, and the region of a frame is several. A
// control whose box meets neither the bevel nor an earlier control is drawn on nothing but the
// background and may be a copy of an opaque picture; where that covers a whole rectangle, the
// background is not filled first. A rectangle that holds nothing but the background and such
// copies is written straight into the backing store: a QPainter's setup and clip cost several
// times what the pixels of a frame do.
void TPanel::paintEvent(QPaintEvent* event) {
  const QRegion& repainted = event->region();
  const QRect inside = rect().adjusted(1, 1, -1, -1);
  const QColor background = ToQColor(color_);
  struct TDrawn {
    TGraphicControl* Control;
    QRect Visible;
    std::optional<TGraphicControl::TOpaqueCopy> Copy;
  };
  std::vector<TDrawn> drawn;
  drawn.reserve(controls_.size());
  for (TGraphicControl* control : controls_) {
    if (const auto visible = control->RecordPaint(repainted)) {
      const bool alone = std::ranges::none_of(
          drawn, [&](const TDrawn& earlier) { return earlier.Visible.intersects(*visible); });
      drawn.push_back(
          {control, *visible,
           alone && inside.contains(*visible) ? control->OpaqueCopy(background) : std::nullopt});
    }
  }
  // Where the widget's pixels go, and how far they are shifted there, as QPainter finds them; a
  // paint through another painter (QWidget::render with a painter) has that painter's transform
  // and clip, which only a QPainter follows.
  QPoint shift;
  QImage* const image = sharedPainter() == nullptr ? PlainImage(redirected(&shift)) : nullptr;
  std::optional<QPainter> painter;
  for (const QRect& area : repainted) {
    const auto meets = [&](const TDrawn& control) { return area.intersects(control.Visible); };
    const bool covered = std::ranges::any_of(drawn, [&](const TDrawn& control) {
      return control.Copy && QRect(control.Copy->At, control.Copy->Picture->size()).contains(area);
    });
    const QRect target = area.translated(-shift);
    if (image != nullptr && inside.contains(area) && image->rect().contains(target) &&
        std::ranges::none_of(drawn, [&](const TDrawn& c) { return !c.Copy && meets(c); })) {
      if (!covered) {
        Fill(*image, target, background.rgb());
      }
      for (const TDrawn& control : drawn) {
        if (meets(control)) {
          Copy(*image, target, *control.Copy->Picture, control.Copy->At - shift);
        }
      }
      continue;
    }
    if (!painter) {
      painter.emplace(this);
    }
    painter->setClipRect(area);
    if (!covered) {
      painter->fillRect(area, background);
    }
    if (!inside.contains(area)) {
      PaintBevel(*painter);
    }
    for (const TDrawn& control : drawn) {
      if (meets(control)) {
        if (control.Copy) {
          painter->drawImage(control.Copy->At, *control.Copy->Picture);
        } else {
          control.Control->Paint(*painter);
        }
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
