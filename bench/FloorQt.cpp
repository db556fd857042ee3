// The floor of the tick in Qt: a QApplication on the display Qt is given, two 1 ms timerfds
// watched by QSocketNotifiers and a 60 Hz QTimer, painting nothing, for a number of seconds. The
// program wakes for the same timers and frames, so what it costs beyond this is its own.
// Prints cpu_pct, rate and frames_per_s. With "apart", the second timer runs half an interval
// behind the first.
// Usage: FloorQt SECONDS [apart]

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include "Floor.h"

int main(int argc, char* argv[]) {
  using namespace floor_bench;
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5;
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  const long lagNs = SecondTimerLagNs(argc, argv);
  QTimer::singleShot(
      500, [&application, seconds, lagNs] {  // once Qt has settled, as the program has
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
        QObject::connect(frames, &QTimer::timeout, [] { ++measure.Frames; });
        frames->start(16);
        measure = Measure{};
        QTimer::singleShot(static_cast<int>(seconds * 1000), &application, [&application] {
          measure.Report();
          application.quit();
        });
      });
  return application.exec();
}
