#pragma once

// A second statement of how a spin edit reads its text: Latin-1 digits with an optional leading
// sign, ranged by std::from_chars; anything else reads as MinValue.

#include <QString>
#include <charconv>
#include <cstdint>
#include <string>

namespace reference {

inline std::int32_t SpinEditValue(const QString& text, std::int32_t minValue) {
  std::string ascii;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    const bool sign = i == 0 && (c == u'+' || c == u'-');
    if (!sign && (c < u'0' || c > u'9')) {
      return minValue;
    }
    ascii += static_cast<char>(c);
  }
  const char* first = ascii.data();
  if (!ascii.empty() && ascii[0] == '+') {
    ++first;  // from_chars takes no plus sign
  }
  const char* last = ascii.data() + ascii.size();
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) {
    return minValue;
  }
  return value;
}

}  // namespace reference
