#pragma once

#include <QApplication>
#include <QWidget>

// Whether a press on widget can no longer end with its own release: once a modal window other
// than widget's own has opened, the release goes to that window, so an auto-repeat started by
// the press would otherwise run on for ever.
inline bool PressCutOff(const QWidget& widget) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != widget.window();
}
