// Arbitrary fields, boxes, steps and sequences of ticks: the rules must never overflow (the
// sanitizers watch) and must agree with the 64-bit reference after every tick.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "Motion.h"
#include "PlainWindow.h"
#include "ReferenceMotion.h"

namespace {

// Braces fix the order of the four reads, so one input always gives the same box. Once the data
// has run out, each read gives the lowest 32-bit value.
TBounds TakeBox(FuzzedDataProvider& data) {
  return {data.ConsumeIntegral<std::int32_t>(), data.ConsumeIntegral<std::int32_t>(),
          data.ConsumeIntegral<std::int32_t>(), data.ConsumeIntegral<std::int32_t>()};
}

reference::Box ReferenceBox(const TBounds& b) {
  return {b.Left, b.Top, b.Width, b.Height};
}

// Aborts rather than asserts, so the check also holds in builds with NDEBUG, and libFuzzer keeps
// the failing input.
void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

bool Same(const TBounds& real, const reference::Box& expected) {
  return real.Left == expected.Left && real.Top == expected.Top && real.Width == expected.Width &&
         real.Height == expected.Height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  PlainWindow window;
  window.Field = TakeBox(data);
  window.Shape1 = TakeBox(data);
  window.Shape2 = TakeBox(data);
  motion::TSteps steps{data.ConsumeIntegral<std::int32_t>(), data.ConsumeIntegral<std::int32_t>(),
                       data.ConsumeIntegral<std::int32_t>(), data.ConsumeIntegral<std::int32_t>()};
  // Copied before the first tick, so both sides start equal. The field's Left and Top are not
  // passed: the reference has its walls at 0 and at the field's size.
  reference::Motion expected{window.Field.Width,
                             window.Field.Height,
                             ReferenceBox(window.Shape1),
                             ReferenceBox(window.Shape2),
                             steps.StepX1,
                             steps.StepY1,
                             steps.StepX2,
                             steps.StepY2};

  // The setup takes 16 integers, 64 bytes; after that each byte is one tick and its low bit picks
  // the shape. An input of 70 bytes runs 6 ticks.
  while (data.remaining_bytes() > 0) {
    if (data.ConsumeBool()) {
      motion::TickShape1(steps, window);
      expected.Tick1();
    } else {
      motion::TickShape2(steps, window);
      expected.Tick2();
    }
    // Both boxes are compared whichever shape ticked, so a tick that moves the wrong one is
    // caught.
    Check(Same(window.Shape1, expected.Shape1));
    Check(Same(window.Shape2, expected.Shape2));
    Check(steps.StepX1 == expected.StepX1 && steps.StepY1 == expected.StepY1);
    // Shape2's steps can change in a tick of Shape1: when both pairs of steps are equal after the
    // bounce, the reference turns all four.
    Check(steps.StepX2 == expected.StepX2 && steps.StepY2 == expected.StepY2);
    Check((window.Shape1Color == clYellow) == expected.Shape1Yellow);
  }
  return 0;
}
