// The reference: a bare Qt Widgets program showing one empty window of the same outer size,
// quitting after its first paint.

#include <QApplication>
#include <QWidget>

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QuitAfterFirstPaint quit;
  application.installEventFilter(&quit);
  QWidget window;
  window.move(237, 113);
  window.resize(548, 404);
  window.show();
  return application.exec();
}
