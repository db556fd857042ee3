#pragma once

#include <QLineEdit>
#include <cstdint>

#include "controls/TUndoSlot.h"
#include "controls/TWinControl.h"
#include "core/TNotifyEvent.h"

class QMenu;
class QToolButton;

// An edit box with an up and a down arrow button. The text is the state: Value reads it, never
// clamped; the arrows and the Up and Down keys step from the value read, within
// MinValue..MaxValue; moving the focus to another control of the window clamps a number outside
// that range, while the window's losing the activation does not. Typed characters are
// limited to digits, signs, the decimal separator and control keys; others are refused with a
// beep. OnChange follows every change of the text. Like the classic edit box it keeps one level
// of undo: Ctrl+Z, or Undo in the context menu, undoes the last change made in the box (and,
// again, redoes it); the program's own rewrites clear it. There is no other redo.
class TSpinEdit : public QLineEdit, public TWinControl {
  Q_OBJECT

 public:
  struct TSettings {
    TBounds Bounds;
    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 100;
    std::int32_t Value = 0;
    std::int32_t Increment = 1;
    int TabOrder = -1;
  };

  TSpinEdit(QWidget* parent, const TSettings& settings);

  std::int32_t Value() const;
  void SetValue(std::int32_t value);
  std::int32_t MinValue() const { return minValue_; }
  std::int32_t MaxValue() const { return maxValue_; }
  std::int32_t Increment() const { return increment_; }
  void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }

  QToolButton& UpButton() const { return *upButton_; }
  QToolButton& DownButton() const { return *downButton_; }

  void ChangeScale(int m, int d, int screenDpi) override;

 signals:
  // A typed character was refused; the box has beeped.
  void KeyRefused();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool IsAcceptedKey(const QKeyEvent& event) const;
  bool LeavesForAnotherControl() const;
  void TextChanged();
  void AdjustHeight();
  void Step(std::int32_t delta);
  void ArrowPressed(std::int32_t delta);
  QToolButton* MakeArrowButton(Qt::ArrowType arrow, std::int32_t delta);
  QMenu* ContextMenu();
  void DropQtHistory();
  void Undo();

  std::int32_t minValue_;
  std::int32_t maxValue_;
  std::int32_t increment_;
  TNotifyEvent onChange_;
  QToolButton* upButton_;
  QToolButton* downButton_;
  TUndoSlot undo_{QString()};
};
