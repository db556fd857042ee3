// The rules of motion alone, on plain values: nanoseconds per tick of each kind.

#include <benchmark/benchmark.h>

#include "Motion.h"

namespace {

class PlainWindow final : public motion::TWindow {
 public:
  TBounds FieldBounds() const override { return field_; }
  TBounds Bounds(motion::TShapeId shape) const override { return shapes_[Index(shape)]; }
  void SetLeft(motion::TShapeId shape, std::int32_t left) override {
    shapes_[Index(shape)].Left = left;
  }
  void SetTop(motion::TShapeId shape, std::int32_t top) override {
    shapes_[Index(shape)].Top = top;
  }
  void SetBrushColor(motion::TShapeId, TColor color) override { color_ = color; }

 private:
  static int Index(motion::TShapeId shape) { return shape == motion::TShapeId::Shape1 ? 0 : 1; }

  TBounds field_{16, 16, 369, 321};
  TBounds shapes_[2] = {{160, 168, 49, 33}, {88, 128, 49, 33}};
  TColor color_ = clFuchsia;
};

// Unequal steps, so that the circle bounces around the field and never couples.
void TickShape1Bouncing(benchmark::State& state) {
  PlainWindow window;
  motion::TSteps steps{5, 3, 2, 7};
  for (auto _ : state) {
    motion::TickShape1(steps, window);
    benchmark::DoNotOptimize(steps);
  }
}
BENCHMARK(TickShape1Bouncing);

// Equal steps: every tick couples and paints Shape1 yellow.
void TickShape1Coupling(benchmark::State& state) {
  PlainWindow window;
  motion::TSteps steps;
  motion::InitialiseSteps(steps);
  for (auto _ : state) {
    motion::TickShape1(steps, window);
    benchmark::DoNotOptimize(steps);
  }
}
BENCHMARK(TickShape1Coupling);

void TickShape2(benchmark::State& state) {
  PlainWindow window;
  motion::TSteps steps{5, 3, 2, 7};
  for (auto _ : state) {
    motion::TickShape2(steps, window);
    benchmark::DoNotOptimize(steps);
  }
}
BENCHMARK(TickShape2);

}  // namespace

BENCHMARK_MAIN();
