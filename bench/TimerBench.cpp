// Timer fidelity and cost per tick with the real window: both timers running at one interval,
// the field repainting (offscreen), once with TTimer and once with Qt's precise QTimer as the
// reference. Prints one line per interval and clock source:
//   clock interval_ms ticks_per_s rate_ratio p50_gap_ms p99_gap_ms min_gap_ms bursts
//   cpu_us_per_tick cpu_share
// Usage: TimerBench [--smoke]

#include <time.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "TApplication.h"
#include "Unit1.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void RunEventLoopFor(std::chrono::milliseconds duration) {
  QEventLoop loop;
  QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

struct Run {
  std::vector<Clock::time_point> Ticks[2];
  double WallSeconds = 0;
  double CpuSeconds = 0;
};

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) {
    return 0;
  }
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[index];
}

void Report(const char* clock, int intervalMs, const Run& run) {
  std::vector<double> gaps;
  std::size_t ticks = 0;
  for (const auto& timer : run.Ticks) {
    ticks += timer.size();
    for (std::size_t i = 1; i < timer.size(); ++i) {
      gaps.push_back(std::chrono::duration<double, std::milli>(timer[i] - timer[i - 1]).count());
    }
  }
  const double perSecond = static_cast<double>(ticks) / 2 / run.WallSeconds;
  const auto bursts =
      std::count_if(gaps.begin(), gaps.end(), [&](double gap) { return gap < intervalMs / 2.0; });
  std::printf("%s %d %.1f %.4f %.3f %.3f %.3f %ld %.1f %.4f\n", clock, intervalMs, perSecond,
              perSecond * intervalMs / 1000.0, Percentile(gaps, 0.5), Percentile(gaps, 0.99),
              gaps.empty() ? 0.0 : *std::min_element(gaps.begin(), gaps.end()),
              static_cast<long>(bursts), run.CpuSeconds / static_cast<double>(ticks) * 1e6,
              run.CpuSeconds / run.WallSeconds);
  std::fflush(stdout);
}

template <class Start, class Stop>
Run Measure(std::chrono::milliseconds duration, Start start, Stop stop) {
  Run run;
  const double cpuBefore = CpuSeconds();
  const Clock::time_point before = Clock::now();
  start(run);
  RunEventLoopFor(duration);
  stop();
  run.WallSeconds = std::chrono::duration<double>(Clock::now() - before).count();
  run.CpuSeconds = CpuSeconds() - cpuBefore;
  return run;
}

Run MeasureTTimer(TForm1& form, int intervalMs, std::chrono::milliseconds duration) {
  form.Timer1->SetInterval(static_cast<std::uint32_t>(intervalMs));
  form.Timer2->SetInterval(static_cast<std::uint32_t>(intervalMs));
  return Measure(
      duration,
      [&](Run& run) {
        form.Timer1->SetOnTimer([&form, &run](TObject* sender) {
          run.Ticks[0].push_back(Clock::now());
          form.Timer1Timer(sender);
        });
        form.Timer2->SetOnTimer([&form, &run](TObject* sender) {
          run.Ticks[1].push_back(Clock::now());
          form.Timer2Timer(sender);
        });
        form.Timer1->SetEnabled(true);
        form.Timer2->SetEnabled(true);
      },
      [&] {
        form.Timer1->SetEnabled(false);
        form.Timer2->SetEnabled(false);
      });
}

Run MeasureQTimer(TForm1& form, int intervalMs, std::chrono::milliseconds duration) {
  QTimer first;
  QTimer second;
  for (QTimer* timer : {&first, &second}) {
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
  }
  return Measure(
      duration,
      [&](Run& run) {
        QObject::connect(&first, &QTimer::timeout, [&form, &run] {
          run.Ticks[0].push_back(Clock::now());
          form.Timer1Timer(form.Timer1);
        });
        QObject::connect(&second, &QTimer::timeout, [&form, &run] {
          run.Ticks[1].push_back(Clock::now());
          form.Timer2Timer(form.Timer2);
        });
        first.start();
        second.start();
      },
      [&] {
        first.stop();
        second.stop();
      });
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  TApplication application(argc, argv);
  TForm1 form;
  form.Show();
  RunEventLoopFor(std::chrono::milliseconds(100));

  const std::vector<int> intervals =
      smoke ? std::vector<int>{1, 2, 5, 10} : std::vector<int>{1, 2, 5, 10, 50, 500};
  for (const int interval : intervals) {
    const auto duration =
        smoke ? std::chrono::milliseconds(200)
              : std::max(std::chrono::milliseconds(3000), std::chrono::milliseconds(40 * interval));
    Report("TTimer", interval, MeasureTTimer(form, interval, duration));
    Report("QTimer", interval, MeasureQTimer(form, interval, duration));
  }
  return 0;
}
