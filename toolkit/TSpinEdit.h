#pragma once

#include <QLineEdit>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "Graphics.h"
#include "TControl.h"
#include "TNotifyEvent.h"

class QToolButton;

// The text of a spin edit read as a signed 32-bit whole number: an optional sign and decimal
// digits, nothing else; nothing when it does not convert.
std::optional<std::int32_t> ReadWholeNumber(QStringView text);

// An edit box with an up and a down arrow button. The text is the state: Value reads it, never
// clamped; the arrows and the Up and Down keys step from the value read, within
// MinValue..MaxValue; moving the focus to another control of the window clamps a number outside
// that range, while the window's losing the activation does not. Typed characters are
// limited to digits, signs, the decimal separator and control keys; others are refused with a
// beep. OnChange follows every change of the text. Like the classic edit box it keeps one level
// of undo: Ctrl+Z undoes the last change made in the box (and, pressed again, redoes it); the
// program's own rewrites clear it.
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

 private:
  bool IsAcceptedKey(const QKeyEvent& event) const;
  bool LeavesForAnotherControl(const QFocusEvent& event) const;
  void TextChanged();
  void AdjustHeight();
  void Step(std::int32_t delta);
  void ArrowPressed(std::int32_t delta);
  QToolButton* MakeArrowButton(Qt::ArrowType arrow, std::int32_t delta);
  void KeepOneUndoLevel();
  void Undo();

  std::int32_t minValue_;
  std::int32_t maxValue_;
  std::int32_t increment_;
  TNotifyEvent onChange_;
  QToolButton* upButton_;
  QToolButton* downButton_;
  std::optional<QString> undoText_;  // the text before the last change made in the box
  QString shownText_;                // the text after the last change
  bool changeIsUndoable_ = false;    // the change under way was made in the box
};
