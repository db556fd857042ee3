/*
 * Takes the sign first, then adds up the digits, giving up at the first other character or once
 * the value leaves the 32-bit range.
 */
#include "controls/ReadWholeNumber.h"

#include <limits>

namespace {

bool IsAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

std::optional<std::int32_t> ReadWholeNumber(QStringView text) {
  qsizetype i = 0;
  const bool negative = !text.isEmpty() && text[0] == u'-';
  if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) {
    ++i;
  }
  // An empty text or a lone sign has no digits to read.
  if (i == text.size()) {
    return std::nullopt;
  }
  // Accumulated as a magnitude in 64 bits, which the 32-bit bound keeps from overflowing.
  const std::int64_t limit = negative ? std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1
                                      : std::numeric_limits<std::int32_t>::max();
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsAsciiDigit(text[i])) {
      return std::nullopt;
    }
    magnitude = magnitude * 10 + (text[i].unicode() - u'0');
    // Checked after each digit, so magnitude never exceeds 2147483648 * 10 + 9; "-2147483648"
    // passes, "2147483648" does not.
    if (magnitude > limit) {
      return std::nullopt;
    }
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
