// The floor of the tick in Qt: a QApplication on the display Qt is given, two 1 ms timerfds
// watched by QSocketNotifiers and a 60 Hz QTimer, painting nothing, for a number of seconds. The
// program wakes for the same timers and frames, so what it costs beyond this is its own.
// Prints cpu_pct, rate and frames_per_s. With "apart", the second timer runs half an interval
// behind the first.
//
// With "paint", the floor also shows what the program shows each frame, written as plainly as Qt
// allows: a window of the program's size whose field, a plain widget of the field's size, is
// repainted at every frame where two boxes of the circles' size were and are, each box moved as
// far as 16 ticks of 5 pixels take it, and painted with one fill and one copy of a circle drawn
// once. Frames go to the X server in the request itself, as the program sends them. So the
// difference between the two floors is what showing the frames costs any Qt program.
// Usage: FloorQt SECONDS [apart] [paint]

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

#include "Floor.h"

namespace {

// The field: two boxes bouncing inside it, repainted where they were and where they are.
class TField : public QWidget {
 public:
  explicit TField(QWidget* parent) : QWidget(parent) {
    setGeometry(16, 16, 369, 321);
    setAttribute(Qt::WA_OpaquePaintEvent);
    circle_.fill(Qt::cyan);
    QPainter painter(&circle_);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::magenta);
    painter.drawEllipse(QRect(8, 0, 32, 32));
  }

  void Frame() {
    QRegion changed;
    for (TBox& box : boxes_) {
      changed += box.At;
      for (int tick = 0; tick < 16; ++tick) {
        box.Move(size());
      }
      changed += box.At;
    }
    repaint(changed);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (const QRect& area : event->region()) {
      painter.fillRect(area, Qt::cyan);
    }
    for (const TBox& box : boxes_) {
      painter.drawImage(box.At.topLeft(), circle_);
    }
  }

 private:
  struct TBox {
    QRect At;
    QPoint Step{5, 5};

    void Move(QSize field) {
      if (At.left() <= 0 || At.right() + 1 >= field.width()) {
        Step.rx() = -Step.x();
      }
      if (At.top() <= 0 || At.bottom() + 1 >= field.height()) {
        Step.ry() = -Step.y();
      }
      At.translate(Step);
    }
  };
  std::array<TBox, 2> boxes_{TBox{{144, 152, 49, 33}}, TBox{{72, 112, 49, 33}}};
  QImage circle_{49, 33, QImage::Format_RGB32};
};

}  // namespace

int main(int argc, char* argv[]) {
  using namespace floor_bench;
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5;
  const bool paints = HasArgument(argc, argv, "paint");
  if (paints) {
    qputenv("QT_XCB_NO_MITSHM", "1");
  }
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  std::optional<QWidget> window;
  TField* field = nullptr;
  if (paints) {
    window.emplace();
    window->resize(548, 353);
    field = new TField(&*window);  // owned by the window
    window->show();
  }
  const long lagNs = SecondTimerLagNs(argc, argv);
  QTimer::singleShot(
      500, [&application, seconds, lagNs, field] {  // once Qt has settled, as the program has
        static Measure measure;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const timespec start = Later(now, 1'000'000);
        for (int i = 0; i < 2; ++i) {
          auto* notifier = new QSocketNotifier(Timerfd(Later(start, i * lagNs), 1'000'000),
                                               QSocketNotifier::Read,
                                               &application);  // owned by the application
          QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
            measure.Ticks += Expired(static_cast<int>(notifier->socket()));
          });
        }
        auto* frames = new QTimer(&application);
        frames->setTimerType(Qt::PreciseTimer);
        QObject::connect(frames, &QTimer::timeout, [field] {
          ++measure.Frames;
          if (field != nullptr) {
            field->Frame();
          }
        });
        frames->start(16);
        measure = Measure{};
        QTimer::singleShot(static_cast<int>(seconds * 1000), &application, [&application] {
          measure.Report();
          application.quit();
        });
      });
  return application.exec();
}
