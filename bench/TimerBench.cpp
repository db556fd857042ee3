// Timer fidelity and the cost of ticks as users get them: both circles' timers at one interval
// and the field repainting, for a number of seconds, on whatever platform Qt is given (offscreen
// unless the environment names another). "ours" is the program's window with its TTimers;
// "plain" is the reference a developer would write in plain Qt: the same controls and captions,
// two QTimers with Qt::PreciseTimer and a field that repaints each box's old and new areas at
// once.
// Prints "KEY VALUE" lines for Interleave: rate (ticks a second over the asked rate), gap_p50_ms,
// gap_p99_ms, gap_min_ms, short_gaps (gaps under half the interval), cpu_pct (of one core),
// us_per_tick, paints_per_s, paints_per_tick and, when BENCH_XSERVER_PID names the X server,
// xserver_cpu_pct. With "apart", the second timer starts a third of a second after the first,
// as two clicks start them, and the figures begin there.
// Usage: TimerBench ours|plain INTERVAL_MS SECONDS [apart]

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Cpu.h"
#include "PlainControls.h"
#include "PlainField.h"
#include "QtSupport.h"
#include "Unit1.h"
#include "application/TApplication.h"

namespace {

using Clock = std::chrono::steady_clock;

class PaintCounter : public QObject {
 public:
  long Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    Paints += event->type() == QEvent::Paint;
    return false;
  }
};

struct Ticks {
  std::vector<Clock::time_point> Of[2];
};

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

struct Totals {
  double Wall;
  double Cpu;
  double ServerCpu;
  long Paints;
};

void Report(int intervalMs, const Ticks& ticks, const Totals& totals) {
  std::vector<double> gaps;
  std::size_t count = 0;
  for (const auto& timer : ticks.Of) {
    count += timer.size();
    for (std::size_t i = 1; i < timer.size(); ++i) {
      gaps.push_back(std::chrono::duration<double, std::milli>(timer[i] - timer[i - 1]).count());
    }
  }
  if (gaps.empty()) {
    std::fprintf(stderr, "no ticks\n");
    std::exit(1);
  }
  const double perSecond = static_cast<double>(count) / 2 / totals.Wall;
  std::printf("rate %.4f\n", perSecond * intervalMs / 1000.0);
  std::printf("gap_p50_ms %.3f\ngap_p99_ms %.3f\n", Percentile(gaps, 0.5), Percentile(gaps, 0.99));
  std::printf("gap_min_ms %.3f\n", *std::min_element(gaps.begin(), gaps.end()));
  std::printf("short_gaps %ld\n",
              static_cast<long>(std::count_if(gaps.begin(), gaps.end(),
                                              [&](double gap) { return 2 * gap < intervalMs; })));
  std::printf("cpu_pct %.2f\n", 100 * totals.Cpu / totals.Wall);
  std::printf("us_per_tick %.1f\n", totals.Cpu / static_cast<double>(count) * 1e6);
  std::printf("paints_per_s %.1f\n", static_cast<double>(totals.Paints) / totals.Wall);
  std::printf("paints_per_tick %.4f\n",
              static_cast<double>(totals.Paints) / static_cast<double>(count));
  if (totals.ServerCpu >= 0) {
    std::printf("xserver_cpu_pct %.2f\n", 100 * totals.ServerCpu / totals.Wall);
  }
}

struct Run {
  int IntervalMs;
  int Seconds;
  bool Apart;  // the second timer started a click's time after the first, as a user starts them
};

// Shows the window, lets it settle, then runs the event loop with the timers started and
// reports what it cost. Started apart, the figures begin when the second timer starts.
template <class Start, class Stop>
void Measure(QWidget& window, QWidget& field, const Run& run, Start start, Stop stop) {
  window.show();
  RunEventLoopFor(500);
  PaintCounter counter;
  field.installEventFilter(&counter);
  Ticks ticks;
  if (run.Apart) {
    start(ticks, 0);
    RunEventLoopFor(337);
    ticks.Of[0].clear();
  }
  const char* server = XServerPid();
  const double serverBefore = server ? OtherProcessCpuSeconds(server) : -1;
  const double cpuBefore = ProcessCpuSeconds();
  const Clock::time_point before = Clock::now();
  for (int i = run.Apart ? 1 : 0; i < 2; ++i) {
    start(ticks, i);
  }
  RunEventLoopFor(run.Seconds * 1000);
  stop();
  const double wall = std::chrono::duration<double>(Clock::now() - before).count();
  const double cpu = ProcessCpuSeconds() - cpuBefore;
  const double serverCpu = server ? OtherProcessCpuSeconds(server) - serverBefore : -1;
  Report(run.IntervalMs, ticks, {wall, cpu, serverCpu, counter.Paints});
}

void RunOurs(int argc, char* argv[], const Run& run) {
  TApplication application(argc, argv);
  TForm1 form;
  Steps = {5, 3, 2, 7};  // unequal, so that the circles travel the field
  TTimer* timers[] = {form.Timer1, form.Timer2};
  Measure(
      form, *form.Panel1, run,
      [&](Ticks& ticks, int i) {
        timers[i]->SetInterval(static_cast<std::uint32_t>(run.IntervalMs));
        timers[i]->SetOnTimer([&form, &ticks, i](TObject* sender) {
          ticks.Of[i].push_back(Clock::now());
          i == 0 ? form.Timer1Timer(sender) : form.Timer2Timer(sender);
        });
        timers[i]->SetEnabled(true);
      },
      [&] {
        for (TTimer* timer : timers) {
          timer->SetEnabled(false);
        }
      });
}

void RunPlain(int argc, char* argv[], const Run& run) {
  QApplication application(argc, argv);
  QWidget window;
  PlaceLikeTheProgram(window);
  AddControls(window);
  PlainField field(&window);
  motion::TSteps steps{5, 3, 2, 7};
  QTimer timers[2];
  Measure(
      window, field, run,
      [&](Ticks& ticks, int i) {
        timers[i].setTimerType(Qt::PreciseTimer);
        QObject::connect(&timers[i], &QTimer::timeout, [&, i] {
          ticks.Of[i].push_back(Clock::now());
          i == 0 ? motion::TickShape1(steps, field) : motion::TickShape2(steps, field);
        });
        timers[i].start(run.IntervalMs);
      },
      [&] {
        for (QTimer& timer : timers) {
          timer.stop();
        }
      });
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool apart = argc == 5 && std::strcmp(argv[4], "apart") == 0;
  if ((argc != 4 && !apart) ||
      (std::strcmp(argv[1], "ours") != 0 && std::strcmp(argv[1], "plain") != 0)) {
    std::fprintf(stderr, "usage: %s ours|plain INTERVAL_MS SECONDS [apart]\n", argv[0]);
    return 2;
  }
  const Run run{std::atoi(argv[2]), std::atoi(argv[3]), apart};
  DefaultToOffscreenPlatform();
  int qtArgc = 1;
  (std::strcmp(argv[1], "ours") == 0 ? RunOurs : RunPlain)(qtArgc, argv, run);
  return 0;
}
