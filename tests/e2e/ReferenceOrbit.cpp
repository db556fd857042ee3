// Tells the end-to-end test whether Shape2, moving alone from where the layout puts it with both
// steps STEP, passes through LEFT,TOP within a thousand ticks of the reference rules.
// Usage: ReferenceOrbit LEFT TOP STEP; exit status 0 when it does, 1 when it does not.

#include <cstdlib>
#include <iostream>

#include "PlainWindow.h"
#include "ReferenceMotion.h"

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::cerr << "usage: ReferenceOrbit LEFT TOP STEP\n";
    return 2;
  }
  const std::int64_t left = std::atoll(argv[1]);
  const std::int64_t top = std::atoll(argv[2]);
  const std::int64_t step = std::atoll(argv[3]);

  const PlainWindow layout;
  const auto box = [](const TBounds& b) {
    return reference::Box{b.Left, b.Top, b.Width, b.Height};
  };
  reference::Motion motion{.FieldWidth = layout.Field.Width,
                           .FieldHeight = layout.Field.Height,
                           .Shape1 = box(layout.Shape1),
                           .Shape2 = box(layout.Shape2),
                           .StepX1 = 0,
                           .StepY1 = 0,
                           .StepX2 = step,
                           .StepY2 = step};
  for (int tick = 1; tick <= 1000; ++tick) {
    motion.Tick2();
    if (motion.Shape2.Left == left && motion.Shape2.Top == top) {
      return 0;
    }
  }
  return 1;
}
