#include "controls/TSpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "controls/PressGuard.h"
#include "controls/ReadWholeNumber.h"
#include "controls/TUndoSlot.h"
#include "controls/TWinControl.h"

namespace {

constexpr int ArrowButtonWidth = 15;
constexpr int FrameRoom = 9;  // border and margins around the text, top and bottom together
constexpr int RepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 100;

bool IsAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// An arrow button whose auto-repeat ends with the press: when a modal window opens over it, the
// release never comes back to it.
class TArrowButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void timerEvent(QTimerEvent* event) override {
    if (isDown() && PressCutOff(*this)) {
      setDown(false);  // also stops the repeat
      return;
    }
    QToolButton::timerEvent(event);
  }
};

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent, const TSettings& settings)
    : QLineEdit(parent),
      TWinControl(this),
      minValue_(settings.MinValue),
      maxValue_(settings.MaxValue),
      increment_(settings.Increment),
      upButton_(MakeArrowButton(Qt::UpArrow, settings.Increment)),
      downButton_(MakeArrowButton(Qt::DownArrow, -settings.Increment)) {
  setTextMargins(0, 0, ArrowButtonWidth, 0);
  SetBoundsRect(settings.Bounds);
  AdjustHeight();
  SetValue(settings.Value);
  SetTabOrder(settings.TabOrder);
  SetTabStop(true);
  undo_ = TUndoSlot(text());
  // Qt's history tells the user's changes from the rest: setText clears it, an edit adds to it.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    undo_.Changed(text, isUndoAvailable());
    TextChanged();
  });
  connect(this, &TSpinEdit::KeyRefused, this, [] { QApplication::beep(); });
}

void TSpinEdit::TextChanged() {
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
  }
  FireEvent(onChange_, this);
}

QToolButton* TSpinEdit::MakeArrowButton(Qt::ArrowType arrow, std::int32_t delta) {
  auto* button = new TArrowButton(this);  // owned by the box
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  button->setAutoRepeatDelay(RepeatDelayMs);
  button->setAutoRepeatInterval(RepeatIntervalMs);
  // An auto-repeating button emits pressed at the press and at every repeat, but not at the
  // release (which emits a click of its own), so a step follows each press and each repeat.
  connect(button, &QToolButton::pressed, this, [this, delta] { ArrowPressed(delta); });
  return button;
}

std::int32_t TSpinEdit::Value() const {
  return ReadWholeNumber(text()).value_or(minValue_);
}

void TSpinEdit::SetValue(std::int32_t value) {
  const QString newText = QString::number(std::clamp(value, minValue_, maxValue_));
  if (newText != text()) {
    setText(newText);
  }
}

void TSpinEdit::Step(std::int32_t delta) {
  SetValue(static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{Value()} + delta, minValue_, maxValue_)));
}

void TSpinEdit::ArrowPressed(std::int32_t delta) {
  if (!hasFocus()) {
    setFocus(Qt::MouseFocusReason);
  }
  Step(delta);
}

// The box's height follows its font: the text height and room for the frame.
void TSpinEdit::AdjustHeight() {
  TBounds bounds = BoundsRect();
  bounds.Height = fontMetrics().height() + FrameRoom;
  SetBoundsRect(bounds);
}

void TSpinEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    AdjustHeight();
  }
}

void TSpinEdit::ChangeScale(int m, int d, int screenDpi) {
  const std::int32_t height = Height();
  TControl::ChangeScale(m, d, screenDpi);
  TBounds bounds = BoundsRect();
  bounds.Height = height;
  SetBoundsRect(bounds);
}

bool TSpinEdit::IsAcceptedKey(const QKeyEvent& event) const {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
    return false;
  }
  const QString text = event.text();
  if (text.isEmpty() || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return true;
  }
  if (text.size() != 1) {
    return false;
  }
  const QChar c = text[0];
  if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
    return c != u'\r';
  }
  return IsAsciiDigit(c) || c == u'+' || c == u'-' || text == QLocale().decimalPoint();
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo)) {
    Undo();
    event->accept();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Up:
      Step(increment_);
      event->accept();
      return;
    case Qt::Key_Down:
      Step(-increment_);
      event->accept();
      return;
    default:
      break;
  }
  if (IsAcceptedKey(*event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  event->accept();
  emit KeyRefused();
}

// The classic box is left only when the focus goes to another control of its window: a window
// that is deactivated or minimised keeps its focused control, and so does one whose context menu
// opens. Qt sends a focus-out for each of these, with the new focus (if any) already set: none,
// one in another window, or still this box.
bool TSpinEdit::LeavesForAnotherControl() const {
  const QWidget* next = QApplication::focusWidget();
  return next && next != this && next->window() == window();
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!LeavesForAnotherControl()) {
    return;
  }
  // Text that does not convert is left as it stands.
  if (const auto value = ReadWholeNumber(text());
      value && (*value < minValue_ || *value > maxValue_)) {
    SetValue(*value);
  }
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const int upHeight = height() / 2;
  upButton_->setGeometry(width() - ArrowButtonWidth, 0, ArrowButtonWidth, upHeight);
  downButton_->setGeometry(width() - ArrowButtonWidth, upHeight, ArrowButtonWidth,
                           height() - upHeight);
}

bool TSpinEdit::event(QEvent* event) {
  const bool handled = QLineEdit::event(event);
  if (isUndoAvailable()) {
    DropQtHistory();
  }
  return handled;
}

// QLineEdit keeps every change for undo, a command per character inserted, and only setText
// clears it: a long text pasted again and again would grow it without end. So it is dropped
// after each event that added to it, the text, cursor and selection kept.
void TSpinEdit::DropQtHistory() {
  const int cursor = cursorPosition();
  const int start = selectionStart();
  const int length = selectionLength();
  const QSignalBlocker quiet(this);
  setText(text());
  if (length == 0) {
    setCursorPosition(cursor);
  } else if (cursor == start) {
    setSelection(start + length, -length);
  } else {
    setSelection(start, length);
  }
}

// Put back as the user would type it, so that the slot keeps the undone text for the next undo.
void TSpinEdit::Undo() {
  if (const std::optional<QString> before = undo_.Before()) {
    selectAll();
    insert(*before);
  }
}

void TSpinEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = ContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// Qt's own menu, whose Undo and Redo work on Qt's history, which the box does not keep: its Undo
// is made the box's, and its Redo, which no key of the box backs, goes. They are its first two
// entries, known by place since Qt gives them no names but their translated texts.
QMenu* TSpinEdit::ContextMenu() {
  QMenu* menu = createStandardContextMenu();
  if (isReadOnly()) {
    return menu;
  }
  const QList<QAction*> entries = menu->actions();
  QAction* undo = entries.at(0);
  undo->disconnect(this);
  undo->setEnabled(undo_.Before().has_value());
  connect(undo, &QAction::triggered, this, &TSpinEdit::Undo);
  delete entries.at(1);
  return menu;
}
