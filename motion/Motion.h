#pragma once

// The rules by which each circle moves one step per tick of its own timer and turns back at the
// field's edges, and the rule that couples the two circles on the first circle's ticks.
//
// The rules keep no state but the steps they are given and reach the window only through
// TWindow: they read the boxes of the shapes and of the field, set a shape's Left or Top, and set
// a shape's brush colour. The caller owns the steps and decides when a tick happens.

#include <cstdint>

#include "TBounds.h"
#include "TColor.h"

namespace motion {

// Pixels per tick; the sign is the direction (positive: right or down).
struct TSteps {
  std::int32_t StepX1 = 0;
  std::int32_t StepY1 = 0;
  std::int32_t StepX2 = 0;
  std::int32_t StepY2 = 0;

  friend bool operator==(const TSteps&, const TSteps&) = default;
};

enum class TShapeId { Shape1, Shape2 };

// The window as the rules see it.
class TWindow {
 public:
  virtual TBounds FieldBounds() const = 0;
  virtual TBounds Bounds(TShapeId shape) const = 0;
  virtual void SetLeft(TShapeId shape, std::int32_t left) = 0;
  virtual void SetTop(TShapeId shape, std::int32_t top) = 0;
  virtual void SetBrushColor(TShapeId shape, TColor color) = 0;

 protected:
  ~TWindow() = default;
};

constexpr std::int32_t InitialStep = 5;

void InitialiseSteps(TSteps& steps);

// Moves Shape1 one step, then reverses all four steps and paints Shape1 yellow when the two
// circles' steps are equal on both axes.
void TickShape1(TSteps& steps, TWindow& window);

// Moves Shape2 one step; never couples.
void TickShape2(TSteps& steps, TWindow& window);

}  // namespace motion
