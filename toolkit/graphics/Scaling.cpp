/*
 * Scales bounds and fonts between densities, and words the refusal of scale factors that cannot
 * give a usable window. Bounds and fonts go through MulDiv and so share its rounding. The two
 * refusal checks return an empty string for acceptable input: one judges the text of a variable,
 * the other the pixel sizes that result.
 */
#include "graphics/Scaling.h"

#include <QScreen>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the classic arithmetic helper's order
std::int32_t MulDiv(std::int64_t number, std::int32_t numerator, std::int32_t denominator) {
  if (denominator == 0) {
    return -1;
  }
  const std::int64_t product = number * numerator;
  // Doubling both sides lets half the divisor be added exactly, even for an odd one: 5 * 1 / 2
  // gives (10 + 2) / 4 = 3. The sign is put back afterwards, so -5 gives -3.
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
  // The sum is widened because it can pass 32 bits. At 3/2, boxes 0..1 and 1..2 become 0..2 and
  // 2..3: they still meet, though their widths now differ.
  const std::int32_t right = MulDiv(std::int64_t{bounds.Left} + bounds.Width, m, d);
  const std::int32_t bottom = MulDiv(std::int64_t{bounds.Top} + bounds.Height, m, d);
  return {left, top, right - left, bottom - top};
}

TFont FontForDpi(TFont font, int designedDpi, int screenDpi) {
  font.Height = MulDiv(font.Height, screenDpi, designedDpi);
  return font;
}

TFont ScaledFont(TFont font, int m, int d, int screenDpi) {
  // Rounds to whole points before and after scaling: at 96 dpi, -16 is 12 points, 3/2 makes it 18,
  // and the height becomes -24.
  const std::int32_t points = MulDiv(-font.Height, 72, screenDpi);
  font.Height = -MulDiv(MulDiv(points, m, d), screenDpi, 72);
  return font;
}

int TextRuleDpi(const QScreen& screen, double scaleFactor) {
  // Qt's automatic scaling is off, so the pixel ratio is the user's factors alone: the global
  // one times the screen's.
  const double screenFactor = screen.devicePixelRatio() / (scaleFactor > 0 ? scaleFactor : 1);
  // With a global factor of 2 and a screen factor of 1.5, the pixel ratio is 3 and a 96 dpi screen
  // reports 64: 64 * 3 / 2 gives 96 again.
  return static_cast<int>(std::lround(screen.logicalDotsPerInchY() * screenFactor));
}

int TextRuleDpi(const QScreen& screen) {
  bool valid = false;
  const double scaleFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&valid);
  return TextRuleDpi(screen, valid ? scaleFactor : 1);
}

namespace {

// The largest coordinate, and so the largest size, a window system of 16-bit coordinates takes.
constexpr int LargestSide = 32767;

QString Quoted(const QString& text) {
  return u'"' + text + u'"';
}

}  // namespace

QString ScaleFactorRefusal(const QString& variable, const QString& value) {
  const bool perScreen = variable == u"QT_SCREEN_SCALE_FACTORS";
  // A per-screen entry without "=" is read whole, since lastIndexOf gives -1 and mid then starts
  // at 0.
  for (const QString& entry : perScreen ? value.split(u';') : QStringList{value}) {
    // Qt reads a screen's factor after its name, the text after the last "=".
    const QString factor = perScreen ? entry.mid(entry.lastIndexOf(u'=') + 1) : entry;
    bool isNumber = false;
    const double number = factor.toDouble(&isNumber);
    if (isNumber && !(std::isfinite(number) && number > 0)) {
      return QStringLiteral("%1 %2 is refused: a scale factor must be a finite number above 0")
          .arg(variable, Quoted(value));
    }
  }
  return {};
}

QString ScaleRefusal(const QString& what, QSizeF pixels, double pixelRatio) {
  // Both limits are allowed; a NaN side fails the comparisons and is refused.
  const auto fits = [](double side) { return side >= 1 && side <= LargestSide; };
  if (std::isfinite(pixelRatio) && pixelRatio > 0 && fits(pixels.width()) &&
      fits(pixels.height())) {
    return {};
  }
  return QStringLiteral(
             "the scale factor %1 (QT_SCALE_FACTOR %2, QT_SCREEN_SCALE_FACTORS %3) "
             "is refused: it makes %4 %5x%6 pixels, and a window needs 1 to %7 a side")
      .arg(pixelRatio)
      .arg(Quoted(qEnvironmentVariable("QT_SCALE_FACTOR")),
           Quoted(qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS")), what)
      .arg(pixels.width(), 0, 'g', 4)
      .arg(pixels.height(), 0, 'g', 4)
      .arg(LargestSide);
}
