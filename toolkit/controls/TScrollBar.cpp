#include "controls/TScrollBar.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include "controls/PressGuard.h"
#include "controls/TWinControl.h"

TScrollBar::TScrollBar(QWidget* parent, const TSettings& settings)
    : QScrollBar(Qt::Horizontal, parent), TWinControl(this) {
  SetBoundsRect(settings.Bounds);
  setRange(settings.Min, settings.Max);
  setValue(settings.Position);
  setSingleStep(settings.SmallChange);
  setPageStep(settings.LargeChange);
  SetTabOrder(settings.TabOrder);
  SetTabStop(true);
  connect(this, &QScrollBar::valueChanged, this, [this] { FireEvent(onChange_, this); });
}

void TScrollBar::keyPressEvent(QKeyEvent* event) {
  // Qt inverts the arrow keys of a horizontal bar; the classic control does not.
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      triggerAction(SliderSingleStepSub);
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      triggerAction(SliderSingleStepAdd);
      break;
    case Qt::Key_PageUp:
      triggerAction(SliderPageStepSub);
      break;
    case Qt::Key_PageDown:
      triggerAction(SliderPageStepAdd);
      break;
    case Qt::Key_Home:
      triggerAction(SliderToMinimum);
      break;
    case Qt::Key_End:
      triggerAction(SliderToMaximum);
      break;
    default:
      QScrollBar::keyPressEvent(event);
      return;
  }
  event->accept();
}

// The style draws no focus on a scroll bar, so that a keyboard user would not see where the focus
// is; the classic control marks its thumb, here with the dotted rectangle that other classic
// controls draw, one pixel apart, inside the thumb's edge.
void TScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) {
    return;
  }
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect thumb =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  QPainter painter(this);
  QPen dotted(palette().color(QPalette::WindowText), 1);
  dotted.setDashPattern({1, 1});
  painter.setPen(dotted);
  painter.drawRect(thumb.adjusted(2, 2, -3, -3));
}

// The auto-repeat runs on the slider's timer; each repeat first makes sure the press still holds.
void TScrollBar::timerEvent(QTimerEvent* event) {
  if (repeatAction() != SliderNoAction && PressCutOff(*this)) {
    EndPress();
    return;
  }
  QScrollBar::timerEvent(event);
}

// Ends the press as its release would, so that the arrow or the thumb is drawn up again.
void TScrollBar::EndPress() {
  const QPointF global = QCursor::pos();
  QMouseEvent release(QEvent::MouseButtonRelease, mapFromGlobal(global), global, Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QScrollBar::mouseReleaseEvent(&release);
  setRepeatAction(SliderNoAction);
}
