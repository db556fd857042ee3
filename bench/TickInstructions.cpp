// A fixed number of ticks of both circles, each followed by a pass of the event loop, for
// callgrind to count instructions: run it with 0 and with N ticks and divide the difference.
// The field is painted at most once a display frame, so this counts the handler, the rules and
// the collecting of dirty areas, and only the paints that callgrind's slowed clock lets through.
// Usage: TickInstructions TICKS

#include <QApplication>
#include <cstdlib>

#include "QtSupport.h"
#include "Unit1.h"
#include "application/TApplication.h"

int main(int argc, char* argv[]) {
  const long ticks = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
  DefaultToOffscreenPlatform();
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
