// A fixed number of display frames of the field, each after sixteen ticks of both circles (1 ms
// timers on a 60 Hz screen), for callgrind to count the instructions of the frames alone: run it
// with --toggle-collect='TPanel::PaintFrame()' and divide the total by the frames. The steps
// are those the window starts with, as two clicks on "Пуск" leave them. Run it on the display
// the frames are meant for: on X, a frame includes the image sent to the server.
// Usage: FrameInstructions FRAMES

#include <QApplication>
#include <QEvent>
#include <QThread>
#include <cstdlib>

#include "Unit1.h"
#include "application/TApplication.h"

namespace {

class PaintCounter : public QObject {
 public:
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    Paints += event->type() == QEvent::Paint;
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
  TApplication application(argc, argv);
  TForm1 form;
  form.Show();
  PaintCounter counter;
  form.Panel1->installEventFilter(&counter);
  while (counter.Paints == 0) {  // the window is shown and painted
    QApplication::processEvents();
    QThread::msleep(1);
  }
  for (long frame = 0; frame < frames; ++frame) {
    for (int tick = 0; tick < 16; ++tick) {
      form.Timer1Timer(form.Timer1);
      form.Timer2Timer(form.Timer2);
    }
    for (const int paints = counter.Paints; counter.Paints == paints;) {
      QApplication::processEvents();
      QThread::msleep(1);
    }
  }
  return 0;
}
