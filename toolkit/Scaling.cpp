/*
 * Scales boxes and font heights in integers and works out a screen's dpi. Both kinds of size go
 * through MulDiv, so they share one rounding rule, and no state is kept between calls.
 */
#include "Scaling.h"

#include <QScreen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the classic arithmetic helper's order
std::int32_t MulDiv(std::int64_t number, std::int32_t numerator, std::int32_t denominator) {
  const std::int64_t product = number * numerator;
  // Doubling both sides adds exactly half a denominator, odd ones included: -10 * 120 / 96 gives
  // (2400 + 96) / 192 = 13, then -13. The denominator must not be zero.
  const std::int64_t magnitude =
      (std::abs(product) * 2 + std::abs(denominator)) / (std::int64_t{std::abs(denominator)} * 2);
  const bool negative = (product < 0) != (denominator < 0);
  const std::int64_t rounded = negative ? -magnitude : magnitude;
  using Limits = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(rounded, Limits::min(), Limits::max()));
}

TBounds ScaledBounds(const TBounds& bounds, int m, int d) {
  const std::int32_t left = MulDiv(bounds.Left, m, d);
  const std::int32_t top = MulDiv(bounds.Top, m, d);
  // Width comes from rounded edges: Left 1, Width 1 at 3/2 gives edges 2 and 3, so width 1, not 2.
  const std::int32_t right = MulDiv(std::int64_t{bounds.Left} + bounds.Width, m, d);
  const std::int32_t bottom = MulDiv(std::int64_t{bounds.Top} + bounds.Height, m, d);
  return {left, top, right - left, bottom - top};
}

TFont FontForDpi(TFont font, int designedDpi, int screenDpi) {
  font.Height = MulDiv(font.Height, screenDpi, designedDpi);
  return font;
}

TFont ScaledFont(TFont font, int m, int d, int screenDpi) {
  // Rounding to whole points can move the height even when m equals d: at 96 dpi, -10 becomes 8
  // points, then -11.
  const std::int32_t points = MulDiv(-font.Height, 72, screenDpi);
  font.Height = -MulDiv(MulDiv(points, m, d), screenDpi, 72);
  return font;
}

int TextRuleDpi(const QScreen& screen, double scaleFactor) {
  // Qt's automatic scaling is off, so the pixel ratio is the user's factors alone: the global
  // one times the screen's.
  const double screenFactor = screen.devicePixelRatio() / (scaleFactor > 0 ? scaleFactor : 1);
  return static_cast<int>(std::lround(screen.logicalDotsPerInchY() * screenFactor));
}

int TextRuleDpi(const QScreen& screen) {
  bool valid = false;
  const double scaleFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&valid);
  // An unset or unparsable factor counts as 1.
  return TextRuleDpi(screen, valid ? scaleFactor : 1);
}
