/*
 * Brings a client's offsets and numbers within a control's limits; offsets are clamped before they
 * are widened to whole characters.
 */
#include "accessibility/AccessibleRanges.h"

#include <algorithm>
#include <cmath>

TTextRange ClampedRange(int startOffset, int endOffset, int textLength) {
  const int start = std::clamp(startOffset, 0, textLength);
  // In a text of 5, offsets 4 and 2 give 4..4, and 2 and -1 give 2..5.
  const int end = endOffset == -1 ? textLength : std::clamp(endOffset, start, textLength);
  return {start, end};
}

TTextRange WholeCharacters(TTextRange range, QStringView text) {
  const auto halfway = [text](int at) {
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() &&
           text[at].isLowSurrogate();
  };
  // With a pair at 0 and 1, the range 1..1 becomes 0..2.
  if (halfway(range.Start)) {
    --range.Start;
  }
  if (halfway(range.End)) {
    ++range.End;
  }
  return range;
}

std::optional<int> ValueWithin(const QVariant& value, int min, int max) {
  bool isNumber = false;
  const double number = value.toDouble(&isNumber);
  if (!isNumber || std::isnan(number)) {
    return std::nullopt;
  }
  // Clamped before the conversion, which is undefined beyond the integer's range.
  return static_cast<int>(
      std::round(std::clamp(number, static_cast<double>(min), static_cast<double>(max))));
}
