#pragma once

// A second statement of the rules of motion, written for clarity rather than speed: every value
// is a 64-bit integer, every result is brought back into the 32-bit range at once. The fuzzer and
// the soak test check the real rules against it.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace reference {

inline std::int64_t Into32(std::int64_t value) {
  return std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max());
}

struct Box {
  std::int64_t Left, Top, Width, Height;
};

struct Motion {
  std::int64_t FieldWidth, FieldHeight;
  Box Shape1, Shape2;
  std::int64_t StepX1, StepY1, StepX2, StepY2;
  bool Shape1Yellow = false;

  static void Bounce(Box& box, std::int64_t fieldWidth, std::int64_t fieldHeight,
                     std::int64_t& stepX, std::int64_t& stepY) {
    if (box.Left <= 0 || box.Left + box.Width >= fieldWidth) {
      stepX = Into32(-stepX);
    }
    box.Left = Into32(box.Left + stepX);
    if (box.Top <= 0 || box.Top + box.Height >= fieldHeight) {
      stepY = Into32(-stepY);
    }
    box.Top = Into32(box.Top + stepY);
  }

  void Tick1() {
    Bounce(Shape1, FieldWidth, FieldHeight, StepX1, StepY1);
    if (StepX1 == StepX2 && StepY1 == StepY2) {
      StepX1 = Into32(-StepX1);
      StepY1 = Into32(-StepY1);
      StepX2 = Into32(-StepX2);
      StepY2 = Into32(-StepY2);
      Shape1Yellow = true;
    }
  }

  void Tick2() { Bounce(Shape2, FieldWidth, FieldHeight, StepX2, StepY2); }
};

}  // namespace reference
