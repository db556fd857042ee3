#include "controls/TForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "controls/TWinControl.h"
#include "graphics/Scaling.h"

namespace {

int ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? TextRuleDpi(*screen) : 96;
}

}  // namespace

TForm::TForm()
    : clientArea_(new QWidget),  // owned by the scroll area from setWidget
      screenDpi_(ScreenDpi()) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(false);
  setWidget(clientArea_);
}

void TForm::ApplySettings(const TSettings& settings) {
  setWindowTitle(
      QString::fromUtf8(settings.Caption.data(), static_cast<qsizetype>(settings.Caption.size())));
  outerBounds_ = settings.Bounds;
  designedDpi_ = settings.PixelsPerInch;
  designedTextHeight_ = settings.TextHeight;
  font_ = FontForDpi(settings.Font, designedDpi_, screenDpi_);

  // A palette of its own in every role, so that the desktop's palette shows nowhere in the
  // window, not even where the application's palette is changed.
  QPalette palette = ClassicPalette();
  palette.setColor(QPalette::Window, ToQColor(settings.Color));
  palette.setColor(QPalette::WindowText, ToQColor(font_.Color));
  setPalette(palette);
  clientArea_->setFont(ToQFont(font_));
}

void TForm::Loaded() {
  ScaleControls();
  ChainTabOrder();
  SizeClientAreaToControls();
}

void TForm::ScaleControls() {
  const int textHeight = TextHeight(font_);
  if (textHeight == designedTextHeight_) {
    return;
  }
  for (TControl* control : controls_) {
    control->ChangeScale(textHeight, designedTextHeight_, screenDpi_);
  }
}

void TForm::ChainTabOrder() const {
  std::vector<TWinControl*> stops;
  for (TControl* control : controls_) {
    if (auto* winControl = dynamic_cast<TWinControl*>(control);
        winControl && winControl->TabStop()) {
      stops.push_back(winControl);
    }
  }
  std::stable_sort(stops.begin(), stops.end(), [](const TWinControl* a, const TWinControl* b) {
    return a->TabOrder() < b->TabOrder();
  });
  for (std::size_t i = 1; i < stops.size(); ++i) {
    QWidget::setTabOrder(&stops[i - 1]->Widget(), &stops[i]->Widget());
  }
}

void TForm::SizeClientAreaToControls() {
  int right = 0;
  int bottom = 0;
  for (const TControl* control : controls_) {
    if (dynamic_cast<const TWinControl*>(control)) {
      right = std::max(right, control->Left() + control->Width());
      bottom = std::max(bottom, control->Top() + control->Height());
    }
  }
  clientArea_->setFixedSize(right, bottom);
}

void TForm::Show() {
  move(outerBounds_.Left, outerBounds_.Top);
  resize(outerBounds_.Width, outerBounds_.Height);
  show();
  FitOuterSizeToFrame();
}

// The frame's extent is known only once the window manager has framed the window, which it
// reports after the window is shown; until then the outer size is taken as the client size.
void TForm::FitOuterSizeToFrame() {
  if (outerSizeFitted_ || !windowHandle()) {
    return;
  }
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) {
    return;
  }
  outerSizeFitted_ = true;
  resize(outerBounds_.Width - frame.left() - frame.right(),
         outerBounds_.Height - frame.top() - frame.bottom());
}

bool TForm::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      FitOuterSizeToFrame();
      break;
    default:
      break;
  }
  return QScrollArea::event(event);
}
