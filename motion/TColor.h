#pragma once

#include <cstdint>

// A colour as $00BBGGRR (red in the lowest byte), or a system colour: $FF in the top byte and the
// system colour's index in the lowest byte.
enum class TColor : std::uint32_t {};

constexpr std::uint32_t SystemColorFlag = 0xFF000000;

constexpr TColor clSkyBlue{0xF0CAA6};
constexpr TColor clAqua{0xFFFF00};
constexpr TColor clFuchsia{0xFF00FF};
constexpr TColor clBlue{0xFF0000};
constexpr TColor clYellow{0x00FFFF};
constexpr TColor clRed{0x0000FF};
constexpr TColor clWindowText{SystemColorFlag | 8};

constexpr bool IsSystemColor(TColor color) {
  return (static_cast<std::uint32_t>(color) & SystemColorFlag) == SystemColorFlag;
}
constexpr std::uint8_t RedOf(TColor color) {
  return static_cast<std::uint32_t>(color) & 0xFF;
}
constexpr std::uint8_t GreenOf(TColor color) {
  return (static_cast<std::uint32_t>(color) >> 8) & 0xFF;
}
constexpr std::uint8_t BlueOf(TColor color) {
  return (static_cast<std::uint32_t>(color) >> 16) & 0xFF;
}
constexpr std::uint8_t SystemColorIndex(TColor color) {
  return static_cast<std::uint32_t>(color) & 0xFF;
}
