/*
 * Applies the settings once, in the constructor, and sends presses down one path: mouse, Space and
 * Enter end in Qt's clicked signal, which fires the handler.
 */
#include "controls/TButton.h"

#include <QKeyEvent>

#include "controls/TWinControl.h"
#include "graphics/Scaling.h"

TButton::TButton(QWidget* parent, const TSettings& settings)
    : QPushButton(parent), TWinControl(this) {
  setAutoDefault(false);
  SetBoundsRect(settings.Bounds);
  SetCaption(settings.Caption);
  SetFont(settings.Font);
  SetTabOrder(settings.TabOrder);
  // onClick_ is read at the time of the click, so a handler set after construction is still found.
  connect(this, &QPushButton::clicked, this, [this] { FireEvent(onClick_, this); });
}

void TButton::SetCaption(std::string_view caption) {
  setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TButton::SetFont(const TFont& font) {
  font_ = font;
  ApplyFont(*this, ToQFont(font_), font_, QPalette::ButtonText);
}

// A focused classic push button is pressed by Enter, the keypad's too, as well as by Space,
// which Qt already handles.
void TButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TButton::ChangeScale(int m, int d, int screenDpi) {
  TControl::ChangeScale(m, d, screenDpi);
  // SetFont stores the scaled font, so a further rescale starts from this one.
  SetFont(ScaledFont(font_, m, d, screenDpi));
}
