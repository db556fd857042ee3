/*
 * Fills a window with standard Qt widgets at fixed pixel positions, with no layout and no signals
 * connected, so nothing moves on a resize or reacts to a click. AddControls sets the background
 * and calls AddCaption itself, so a caller needs one or the other, while title, place and size
 * come separately from PlaceLikeTheProgram. The window is the parent of every widget created here
 * and deletes them.
 */
#include "PlainControls.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

namespace {

QFont Font(int pixelSize, bool bold, bool italic, bool underline) {
  QFont font;
  // Zero, which the labels pass, keeps the default size, since Qt accepts only pixel sizes above
  // zero.
  if (pixelSize > 0) {
    font.setPixelSize(pixelSize);
  }
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

void AddLabel(QWidget& window, const QRect& geometry, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), &window);  // owned by the window
  label->setGeometry(geometry);
  label->setFont(Font(0, true, false, true));
}

}  // namespace

void PlaceLikeTheProgram(QWidget& window) {
  window.setWindowTitle(QString::fromUtf8("Движение"));
  window.move(237, 113);
  window.resize(548, 404);
}

// Without the auto-fill flag, a child widget would let its parent's background show through and
// ignore this colour.
void FillBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

void AddCaption(QWidget& window) {
  AddLabel(window, {400, 104, 121, 13}, "Шаг по горизонтали");
}

void AddControls(QWidget& window) {
  FillBackground(window, QColor(166, 202, 240));
  AddCaption(window);
  AddLabel(window, {408, 160, 108, 13}, "Шаг по вертикали");
  const QRect buttons[] = {
      {424, 32, 75, 25}, {424, 72, 75, 25}, {424, 232, 75, 25}, {424, 272, 75, 25}};
  for (int i = 0; i < 4; ++i) {
    // The order of the rectangles decides the text: 0 and 2 start, 1 and 3 stop.
    auto* button = new QPushButton(QString::fromUtf8(i % 2 == 0 ? "Пуск" : "Стоп"), &window);
    button->setGeometry(buttons[i]);
    button->setFont(Font(16, true, true, false));
    if (i == 0) {
      QPalette palette = button->palette();
      palette.setColor(QPalette::ButtonText, Qt::red);
      button->setPalette(palette);
    }
  }
  for (const int top : {8, 312}) {
    auto* bar = new QScrollBar(Qt::Horizontal, &window);
    bar->setGeometry(400, top, 121, 16);
    bar->setRange(1, 500);
  }
  const QRect edits[] = {
      {392, 128, 41, 22}, {392, 184, 41, 22}, {480, 128, 41, 22}, {480, 184, 41, 22}};
  for (const QRect& geometry : edits) {
    auto* edit = new QSpinBox(&window);
    edit->setGeometry(geometry);
    edit->setRange(0, 10);
    edit->setValue(5);
  }
}
