// The rules of motion alone, on plain values: nanoseconds per tick of each kind.

#include <benchmark/benchmark.h>

#include "Motion.h"
#include "PlainWindow.h"

namespace {

template <class Tick>
void Ticks(benchmark::State& state, Tick tick, motion::TSteps steps) {
  PlainWindow window;
  for (auto _ : state) {
    tick(steps, window);
    benchmark::DoNotOptimize(steps);
  }
}

// Unequal steps make the circles travel the field and never couple; equal ones couple on every
// tick of the first circle, which then also paints it yellow.
BENCHMARK_CAPTURE(Ticks, TickShape1Bouncing, motion::TickShape1, motion::TSteps{5, 3, 2, 7});
BENCHMARK_CAPTURE(Ticks, TickShape1Coupling, motion::TickShape1, motion::TSteps{5, 5, 5, 5});
BENCHMARK_CAPTURE(Ticks, TickShape2, motion::TickShape2, motion::TSteps{5, 3, 2, 7});

}  // namespace

BENCHMARK_MAIN();
