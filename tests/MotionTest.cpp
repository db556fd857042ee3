/*
 * Checks the rules that move two circles around a field, bounce them off its edges and couple
 * their steps. Each test places the shapes in a plain window object, hands it to a tick function
 * together with a TSteps, and reads back positions, steps and colours. The steps live outside the
 * window and carry over from tick to tick, so the outcome of a test depends on the order of its
 * ticks. The bounce is tested through the second circle, whose ticks never couple, and the
 * coupling through ticks of the first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Motion.h"
#include "PlainWindow.h"
#include "Position.h"

namespace {

using motion::TShapeId;
using motion::TSteps;

// Positions are expected to stop at these limits instead of wrapping: 100 plus a step of Max32
// gives Max32.
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
// Its negation does not fit in 32 bits, so the cases expect Max32 in its place. A box at 0 with a
// step of Min32 turns at the edge and lands on Max32.
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// The plain window, recording every change as well, so a test sees the order of the moves.
class RecordingWindow final : public PlainWindow {
 public:
  // Entries stand in the order of the calls and do not say which shape changed, so a test that
  // reads them should tick only one circle.
  std::vector<std::string> Changes;

  void SetLeft(TShapeId shape, std::int32_t left) override {
    // The base class keeps the state that the next read returns; without this call the shape would
    // never move.
    PlainWindow::SetLeft(shape, left);
    Changes.push_back("Left " + std::to_string(left));
  }
  void SetTop(TShapeId shape, std::int32_t top) override {
    PlainWindow::SetTop(shape, top);
    Changes.push_back("Top " + std::to_string(top));
  }
  void SetBrushColor(TShapeId shape, TColor color) override {
    PlainWindow::SetBrushColor(shape, color);
    // Only the fact and its place in the order are recorded; the colour itself is read from the
    // window.
    Changes.push_back("Color");
  }
};

TEST(Steps, AreZeroUntilInitialisedThenFive) {
  // A fresh TSteps is all zeros, so a test that wants moving circles has to call InitialiseSteps
  // or give its own steps.
  TSteps steps;
  EXPECT_EQ(steps, (TSteps{0, 0, 0, 0}));
  motion::InitialiseSteps(steps);
  EXPECT_EQ(steps, (TSteps{5, 5, 5, 5}));
}

// Shape2 bouncing alone: no coupling on its ticks, so each case isolates the bounce step.
constexpr TBounds LayoutField{16, 16, 369, 321};

struct BounceCase {
  const char* Name;
  TBounds Box;
  std::int32_t StepX;
  std::int32_t StepY;
  std::vector<Position> Expected;  // after each tick
  std::int32_t FinalStepX;
  std::int32_t FinalStepY;
  // Being last and having a default, it can be left out of the rows that use the layout's field.
  TBounds Field = LayoutField;
};

// googletest finds this overload by argument lookup and shows the name in place of the raw bytes
// of the case.
void PrintTo(const BounceCase& c, std::ostream* out) {
  *out << c.Name;
}

class BounceStep : public testing::TestWithParam<BounceCase> {};

TEST_P(BounceStep, MovesAndTurnsBackAtTheEdges) {
  const BounceCase& c = GetParam();
  RecordingWindow window;
  window.Field = c.Field;
  window.Shape2 = c.Box;
  // Shape1's steps differ from any case's, so a missing coupling cannot hide a wrong bounce.
  TSteps steps{1000, 1000, c.StepX, c.StepY};

  // The length of Expected sets the number of ticks, so a row runs for just as long as it has
  // positions.
  for (std::size_t tick = 0; tick < c.Expected.size(); ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick + 1));
    // The edge is tested before the move, and a touch turns the step whichever way it points. From
    // 315 with step 5 the box reaches 320, where 320 + 49 = 369 touches the far edge, and the next
    // tick takes it back to 315. From 328 with step 8 it goes to 320, still touching, and turns
    // again to 328: it is caught. With step 9 it reaches 319, where 368 is inside, and gets away.
    motion::TickShape2(steps, window);
    EXPECT_EQ(PositionOf(window.Shape2), c.Expected[tick]);
  }
  EXPECT_EQ(steps.StepX2, c.FinalStepX);
  EXPECT_EQ(steps.StepY2, c.FinalStepY);
  // A bounce moves the box but must leave its size and colour alone, and must not touch the first
  // circle's step.
  EXPECT_EQ(window.Shape2.Width, c.Box.Width);
  EXPECT_EQ(window.Shape2.Height, c.Box.Height);
  EXPECT_EQ(window.Shape2Color, clBlue);
  EXPECT_EQ(steps.StepX1, 1000);
}

// The layout's field size at another position.
constexpr TBounds FieldAt0{0, 0, 369, 321};
// Far from the boxes, so only its size can matter. A box at 60,60 has 60 + 49 = 109, past 100, and
// turns horizontally; 60 + 33 = 93 is still inside, so it goes on down to 80.
constexpr TBounds SmallField{500, 500, 100, 100};

// A 49x33 box at left,top, as in the layout.
constexpr TBounds At(std::int32_t left, std::int32_t top) {
  return {left, top, 49, 33};
}

// Columns: name, box, StepX2 and StepY2, positions after each tick, the steps after them, and the
// field where it is not the layout's.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BounceStep, testing::Values(
  BounceCase{"ZeroStepsStayStill",                 At(100, 100),        0,     0,     {{100, 100}, {100, 100}},             0,      0},
  BounceCase{"ZeroStepAtAnEdgeStaysZero",          At(0, 0),            0,     0,     {{0, 0}, {0, 0}},                     0,      0},
  BounceCase{"NearEdgeTouchedThenLeft",            At(5, 100),          -5,    0,     {{0, 100}, {5, 100}},                 5,      0},
  BounceCase{"FarEdgeTouchedThenLeft",             At(315, 100),        5,     0,     {{320, 100}, {315, 100}},             -5,     0},
  BounceCase{"NearEdgeVertically",                 At(100, 5),          0,     -5,    {{100, 0}, {100, 5}},                 0,      5},
  BounceCase{"FarEdgeVertically",                  At(100, 283),        0,     5,     {{100, 288}, {100, 283}},             0,      -5},
  BounceCase{"CaughtAtTheNearEdge",                At(0, 100),          5,     0,     {{-5, 100}, {0, 100}, {-5, 100}},     -5,     0},
  BounceCase{"CaughtEightPastTheFarEdge",          At(328, 100),        8,     0,     {{320, 100}, {328, 100}, {320, 100}}, -8,     0},
  BounceCase{"FreedNinePastTheFarEdge",            At(328, 100),        9,     0,     {{319, 100}, {310, 100}, {301, 100}}, -9,     0},
  BounceCase{"CaughtAtTheTop",                     At(100, 0),          0,     5,     {{100, -5}, {100, 0}, {100, -5}},     0,      -5},
  BounceCase{"CaughtPastTheBottom",                At(100, 296),        0,     8,     {{100, 288}, {100, 296}, {100, 288}}, 0,      -8,    FieldAt0},
  BounceCase{"CornerTurnsBothAxes",                At(320, 288),        5,     5,     {{315, 283}, {310, 278}},             -5,     -5},
  BounceCase{"FieldSizeIsTheTestNotItsPosition",   At(40, 40),          20,    20,    {{60, 60}, {40, 80}},                 -20,    20,    SmallField},
  // A box far past an edge must be seen as past it: 32-bit wrapping would put it inside.
  BounceCase{"FarPastTheRightEdgeWithoutWrapping", At(Max32 - 10, 100), Max32, 0,     {{-10, 100}},                         -Max32, 0},
  BounceCase{"LargestStepSaturatesAtTheLimit",     At(100, 100),        Max32, 0,     {{Max32, 100}, {0, 100}},             -Max32, 0},
  BounceCase{"SmallestStepNegatesToTheLargest",    At(0, 100),          Min32, 0,     {{Max32, 100}, {0, 100}},             -Max32, 0},
  BounceCase{"SmallestStepFromInside",             At(100, 100),        Min32, 0,     {{Min32 + 100, 100}, {99, 100}},      Max32,  0},
  BounceCase{"SaturatesAtTheLowLimit",             At(Min32 + 5, 100),  10,    0,     {{Min32, 100}, {Min32 + 10, 100}},    10,     0},
  BounceCase{"SmallestStepVertically",             At(100, Min32),      0,     Min32, {{100, -1}},                          0,      Max32}),
  [](const testing::TestParamInfo<BounceCase>& info) { return std::string(info.param.Name); });
// clang-format on

TEST(BounceStepOrder, MovesHorizontallyFirstAndReadsTopAfterwards) {
  RecordingWindow window;
  // One step short of the corner: 315 + 49 = 364 and 283 + 33 = 316 lie inside 369 and 321, so
  // neither axis turns on this tick.
  window.Shape2 = {315, 283, 49, 33};
  TSteps steps{0, 0, 5, 5};
  motion::TickShape2(steps, window);
  EXPECT_EQ(window.Changes, (std::vector<std::string>{"Left 320", "Top 288"}));
}

TEST(BounceStepOrder, ReadsTheFieldAfreshOnEveryTick) {
  RecordingWindow window;
  window.Shape2 = {300, 100, 49, 33};
  TSteps steps{0, 0, 5, 0};
  motion::TickShape2(steps, window);
  EXPECT_EQ(window.Shape2.Left, 305);
  window.Field.Width = 354;  // the box now touches the far edge
  // 305 + 49 is exactly the new width. With the width of 369 remembered from the first tick, the
  // circle would go on to 310 instead of back to 300.
  motion::TickShape2(steps, window);
  EXPECT_EQ(window.Shape2.Left, 300);
  EXPECT_EQ(steps.StepX2, -5);
}

TEST(Coupling, WorkedStartSwingsBetweenTwoPlacesAndTurnsYellow) {
  RecordingWindow window;
  TSteps steps;
  motion::InitialiseSteps(steps);

  motion::TickShape1(steps, window);
  EXPECT_EQ(PositionOf(window.Shape1), (Position{165, 173}));
  // The circle moves first with the old steps, and only then are the equal steps found and all
  // four negated. That is why it stands at 165,173 while its step already points back.
  EXPECT_EQ(steps, (TSteps{-5, -5, -5, -5}));
  EXPECT_EQ(window.Shape1Color, clYellow);
  EXPECT_EQ(window.Changes, (std::vector<std::string>{"Left 165", "Top 173", "Color"}));

  motion::TickShape1(steps, window);
  EXPECT_EQ(PositionOf(window.Shape1), (Position{160, 168}));
  // Still equal after the reversal, the steps couple again on every tick, so the circle swings
  // between 160,168 and 165,173.
  EXPECT_EQ(steps, (TSteps{5, 5, 5, 5}));
  motion::TickShape1(steps, window);
  EXPECT_EQ(PositionOf(window.Shape1), (Position{165, 173}));
  // Coupling changes the second circle's steps, not its position; that moves on its own ticks
  // only.
  EXPECT_EQ(PositionOf(window.Shape2), (Position{88, 128}));
  EXPECT_EQ(window.Shape1Color, clYellow);
}

TEST(Coupling, NeverAppliesOnTicksOfTheSecondCircle) {
  RecordingWindow window;
  TSteps steps;
  motion::InitialiseSteps(steps);
  for (int tick = 0; tick < 3; ++tick) {
    motion::TickShape2(steps, window);
  }
  // Three steps of 5 from 88,128. The steps are equal throughout, so a coupling on these ticks
  // would have turned the circle back.
  EXPECT_EQ(PositionOf(window.Shape2), (Position{103, 143}));
  EXPECT_EQ(steps, (TSteps{5, 5, 5, 5}));
  EXPECT_EQ(window.Shape1Color, clFuchsia);
  EXPECT_EQ(window.Shape2Color, clBlue);
}

TEST(Coupling, ReversesTheSecondCircleFromTheFirstCirclesTick) {
  RecordingWindow window;
  TSteps steps;
  motion::InitialiseSteps(steps);
  motion::TickShape2(steps, window);  // 93,133
  motion::TickShape1(steps, window);  // couples: Shape2 now heads back
  motion::TickShape2(steps, window);
  // Without the coupling in between, the second tick would have gone on to 98,138.
  EXPECT_EQ(PositionOf(window.Shape2), (Position{88, 128}));
}

struct CouplingCase {
  const char* Name;
  TSteps Before;  // Shape1 sits mid-field, so its tick does not bounce
  bool Couples;
};

void PrintTo(const CouplingCase& c, std::ostream* out) {
  *out << c.Name;
}

class CouplingRule : public testing::TestWithParam<CouplingCase> {};

TEST_P(CouplingRule, ComparesStepsExactlySignsIncluded) {
  const CouplingCase& c = GetParam();
  RecordingWindow window;
  TSteps steps = c.Before;
  motion::TickShape1(steps, window);
  // Plain negation is enough here because the cases use small steps; Min32 would overflow.
  const TSteps reversed{-c.Before.StepX1, -c.Before.StepY1, -c.Before.StepX2, -c.Before.StepY2};
  EXPECT_EQ(steps, c.Couples ? reversed : c.Before);
  // For the AllZero row the reversed steps equal the old ones, so the colour alone shows that the
  // coupling took place.
  EXPECT_EQ(window.Shape1Color, c.Couples ? clYellow : clFuchsia);
}

INSTANTIATE_TEST_SUITE_P(Cases, CouplingRule,
                         testing::Values(CouplingCase{"EqualOnBothAxes", {3, -4, 3, -4}, true},
                                         CouplingCase{"AllZero", {0, 0, 0, 0}, true},
                                         CouplingCase{"EqualOnlyHorizontally", {3, 4, 3, 5}, false},
                                         CouplingCase{"EqualOnlyVertically", {3, 4, 2, 4}, false},
                                         CouplingCase{"OppositeSigns", {3, 4, -3, -4}, false},
                                         CouplingCase{"Swapped", {3, 4, 4, 3}, false}),
                         [](const testing::TestParamInfo<CouplingCase>& info) {
                           // The name becomes part of the test's name, so it must be unique among
                           // the cases and hold only letters, digits and underscores.
                           return std::string(info.param.Name);
                         });

TEST(Coupling, BreaksWhenOnlyTheFirstCircleBouncesAndStaysYellow) {
  RecordingWindow window;
  window.Shape1 = {315, 100, 49, 33};
  TSteps steps{5, 0, 5, 0};
  motion::TickShape1(steps, window);  // 320: inside, then couples
  EXPECT_EQ(steps, (TSteps{-5, 0, -5, 0}));
  // The coupling has just turned all the steps, so they are set forward again by hand; the
  // position of 320 and the yellow colour stay from the first tick.
  steps = {5, 0, 5, 0};
  motion::TickShape1(steps, window);  // 320 touches the edge: only StepX1 turns
  EXPECT_EQ(steps, (TSteps{-5, 0, 5, 0}));
  // A tick without coupling does not put the earlier colour back.
  EXPECT_EQ(window.Shape1Color, clYellow);
}

TEST(Coupling, NegatedSmallestStepEqualsTheLargest) {
  RecordingWindow window;
  window.Shape1 = {0, 0, 49, 33};
  TSteps steps{Min32, Min32, Max32, Max32};
  // The steps differ before this tick and match only once the bounce has turned the first pair, so
  // the comparison must use the steps as the bounce left them.
  motion::TickShape1(steps, window);  // both axes at the edge: Min32 becomes Max32, then couples
  EXPECT_EQ(steps, (TSteps{-Max32, -Max32, -Max32, -Max32}));
  EXPECT_EQ(PositionOf(window.Shape1), (Position{Max32, Max32}));
}

}  // namespace
