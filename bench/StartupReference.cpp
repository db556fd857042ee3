// The references for the program's start-up, each a plain Qt Widgets program quitting after its
// first paint: "bare", one empty window of the program's outer size and place; "label", that
// window with one label; "controls", the window with the program's controls as plain Qt widgets
// and a coloured field, as a developer would write it without our component layer.
// Usage: StartupReference bare|label|controls

#include <QApplication>
#include <cstring>

#include "FirstPaint.h"
#include "PlainControls.h"

int main(int argc, char* argv[]) {
  const char* kind = argc > 1 ? argv[1] : "bare";
  QApplication application(argc, argv);
  QuitAfterFirstPaint quit(application);
  QWidget window;
  PlaceLikeTheProgram(window);
  if (std::strcmp(kind, "label") == 0) {
    AddCaption(window);
  } else if (std::strcmp(kind, "controls") == 0) {
    AddControls(window);
    auto* field = new QWidget(&window);  // owned by the window
    field->setGeometry(16, 16, 369, 321);
    FillBackground(*field, QColor(0, 255, 255));
  }
  window.show();
  return application.exec();
}
