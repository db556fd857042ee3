// A fixed number of ticks of both circles, each followed by the repaint it causes, for
// callgrind to count instructions: run it with 0 and with N ticks and divide the difference.
// Usage: TickInstructions TICKS

#include <QApplication>
#include <cstdlib>

#include "TApplication.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  const long ticks = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  TApplication application(argc, argv);
  TForm1 form;
  form.Show();
  QApplication::processEvents();
  Steps = {5, 3, 2, 7};  // unequal, so that the circles travel the field
  for (long tick = 0; tick < ticks; ++tick) {
    form.Timer1Timer(form.Timer1);
    form.Timer2Timer(form.Timer2);
    QApplication::processEvents();
  }
  return 0;
}
