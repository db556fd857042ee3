// The program's window maximised on whatever screen the X server has (the benchmarks run it on
// a 3840x2160 one), in one of three scenarios: "tick", both circles' timers at 1 ms; "repaint",
// the whole window, every control, repainted 10 times a second; "resize", the window dragged
// larger and smaller without a pause, a new size every 16 ms as a pointer drag gives it. Run
// once with MIT-SHM and once without (SharedMemorySwitch), it shows what the choice costs.
// Prints "KEY VALUE" lines for Interleave: cpu_pct (of one core), xserver_cpu_pct when
// BENCH_XSERVER_PID names the X server, events (ticks, paints or sizes a second), ms_per_event
// for the program and xserver_ms_per_event; Interleave adds the peak resident memory.
// Usage: ScreenBench tick|repaint|resize SECONDS

#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "Cpu.h"
#include "QtSupport.h"
#include "Unit1.h"
#include "application/TApplication.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Scenario {
  const char* Name;
  // Starts the work on the shown window; every call of the counter is one event of it.
  std::function<void(TForm1&, QTimer&, std::function<void()>)> Start;
};

void StartTicking(TForm1& form, QTimer&, const std::function<void()>& counted) {
  Steps = {5, 3, 2, 7};  // unequal, so that the circles travel the field
  for (TTimer* timer : {form.Timer1, form.Timer2}) {
    timer->SetInterval(1);
    timer->SetOnTimer([&form, timer, counted](TObject* sender) {
      counted();
      timer == form.Timer1 ? form.Timer1Timer(sender) : form.Timer2Timer(sender);
    });
    timer->SetEnabled(true);
  }
}

void StartRepainting(TForm1& form, QTimer& pace, const std::function<void()>& counted) {
  QObject::connect(&pace, &QTimer::timeout, [&form, counted] {
    // Each widget asked in turn: asked of the window alone, Qt repaints only what its children
    // leave uncovered, which here is nothing.
    form.update();
    for (QWidget* widget : form.findChildren<QWidget*>()) {
      widget->update();
    }
    counted();
  });
  pace.start(100);
}

// From the program's size to nearly the screen's and back, in 60 steps each way.
void StartResizing(TForm1& form, QTimer& pace, const std::function<void()>& counted) {
  form.showNormal();
  const QSize smallest(548, 404);
  const QSize largest = form.screen()->availableSize() - QSize(80, 80);
  pace.setTimerType(Qt::PreciseTimer);
  QObject::connect(&pace, &QTimer::timeout,
                   [&form, counted, smallest, largest, step = 0]() mutable {
                     const int steps = 60;
                     const int along = step < steps ? step : 2 * steps - step;
                     step = (step + 1) % (2 * steps);
                     form.resize(smallest + (largest - smallest) * along / steps);
                     counted();
                   });
  pace.start(16);
}

const Scenario Scenarios[] = {
    {"tick", StartTicking}, {"repaint", StartRepainting}, {"resize", StartResizing}};

}  // namespace

int main(int argc, char* argv[]) {
  const Scenario* scenario = nullptr;
  for (const Scenario& each : Scenarios) {
    scenario = argc == 3 && std::strcmp(argv[1], each.Name) == 0 ? &each : scenario;
  }
  if (scenario == nullptr) {
    std::fprintf(stderr, "usage: %s tick|repaint|resize SECONDS\n", argv[0]);
    return 2;
  }
  const int seconds = std::atoi(argv[2]);
  DefaultToOffscreenPlatform();
  int qtArgc = 1;
  TApplication application(qtArgc, argv);
  TForm1 form;
  form.show();
  RunEventLoopFor(300);
  form.showMaximized();   // as the window manager's button does it, on the mapped window
  RunEventLoopFor(1000);  // the window manager maximises it and the first frames are drawn
  const char* server = XServerPid();
  const double serverBefore = server ? OtherProcessCpuSeconds(server) : -1;
  const double cpuBefore = ProcessCpuSeconds();
  const Clock::time_point before = Clock::now();
  long events = 0;
  QTimer pace;
  scenario->Start(form, pace, [&events] { ++events; });
  RunEventLoopFor(seconds * 1000);
  const double wall = std::chrono::duration<double>(Clock::now() - before).count();
  const double cpu = ProcessCpuSeconds() - cpuBefore;
  const double perEvent = 1000 / static_cast<double>(events > 0 ? events : 1);
  std::printf("cpu_pct %.2f\nevents %.1f\nms_per_event %.3f\n", 100 * cpu / wall,
              static_cast<double>(events) / wall, cpu * perEvent);
  if (server) {
    const double serverCpu = OtherProcessCpuSeconds(server) - serverBefore;
    std::printf("xserver_cpu_pct %.2f\nxserver_ms_per_event %.3f\n", 100 * serverCpu / wall,
                serverCpu * perEvent);
  }
  return 0;
}
