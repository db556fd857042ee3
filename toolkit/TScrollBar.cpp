/*
 * Passes Qt's valueChanged on to the OnChange handler and maps keys to slider actions, which keep
 * the value within the range.
 */
#include "TScrollBar.h"

#include <QKeyEvent>

TScrollBar::TScrollBar(QWidget* parent, const TSettings& settings)
    : QScrollBar(Qt::Horizontal, parent), TWinControl(this) {
  SetBoundsRect(settings.Bounds);
  // The range goes before the position, because setValue clamps to the range in force: 150 under
  // Qt's default 0 to 99 would become 99.
  setRange(settings.Min, settings.Max);
  setValue(settings.Position);
  setSingleStep(settings.SmallChange);
  setPageStep(settings.LargeChange);
  SetTabOrder(settings.TabOrder);
  SetTabStop(true);
  // The handler is looked up at each change, so one set later takes effect.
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
      // The base class decides whether the key is accepted.
      return;
  }
  event->accept();
}
