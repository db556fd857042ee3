#include "Motion.h"

#include <algorithm>
#include <limits>

namespace motion {
namespace {

using Limits = std::numeric_limits<std::int32_t>;

// Negating the smallest value has no 32-bit result; the largest is the nearest one.
std::int32_t Negated(std::int32_t step) {
  return step == Limits::min() ? Limits::max() : -step;
}

// A position that would leave the 32-bit range stays at its limit.
std::int32_t Moved(std::int32_t position, std::int32_t step) {
  const std::int64_t moved = std::int64_t{position} + step;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(moved, Limits::min(), Limits::max()));
}

// Computed in 64 bits so that a box far past an edge can never look inside again.
bool AtOrPastEdge(std::int32_t position, std::int32_t extent, std::int32_t fieldExtent) {
  return position <= 0 || std::int64_t{position} + extent >= fieldExtent;
}

void BounceStep(TWindow& window, TShapeId shape, std::int32_t& stepX, std::int32_t& stepY) {
  const TBounds field = window.FieldBounds();

  const TBounds before = window.Bounds(shape);
  if (AtOrPastEdge(before.Left, before.Width, field.Width)) {
    stepX = Negated(stepX);
  }
  window.SetLeft(shape, Moved(before.Left, stepX));

  const TBounds after = window.Bounds(shape);
  if (AtOrPastEdge(after.Top, after.Height, field.Height)) {
    stepY = Negated(stepY);
  }
  window.SetTop(shape, Moved(after.Top, stepY));
}

void Couple(TSteps& steps, TWindow& window) {
  if (steps.StepX1 != steps.StepX2 || steps.StepY1 != steps.StepY2) {
    return;
  }
  steps.StepX1 = Negated(steps.StepX1);
  steps.StepY1 = Negated(steps.StepY1);
  steps.StepY2 = Negated(steps.StepY2);
  steps.StepX2 = Negated(steps.StepX2);
  window.SetBrushColor(TShapeId::Shape1, clYellow);
}

}  // namespace

void InitialiseSteps(TSteps& steps) {
  steps.StepX1 = InitialStep;
  steps.StepY1 = InitialStep;
  steps.StepX2 = InitialStep;
  steps.StepY2 = InitialStep;
}

void TickShape1(TSteps& steps, TWindow& window) {
  BounceStep(window, TShapeId::Shape1, steps.StepX1, steps.StepY1);
  Couple(steps, window);
}

void TickShape2(TSteps& steps, TWindow& window) {
  BounceStep(window, TShapeId::Shape2, steps.StepX2, steps.StepY2);
}

}  // namespace motion
