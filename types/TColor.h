#pragma once

#include <cstdint>

// A colour as $00BBGGRR (red in the lowest byte), or a system colour: $FF in the top byte and the
// system colour's index in the lowest byte.
enum class TColor : std::uint32_t {};

constexpr TColor SystemColor(std::uint8_t index) {
  return TColor{0xFF000000u | index};
}
constexpr bool IsSystemColor(TColor color) {
  return static_cast<std::uint32_t>(color) >> 24 == 0xFF;
}

constexpr TColor clSkyBlue{0xF0CAA6};
constexpr TColor clAqua{0xFFFF00};
constexpr TColor clFuchsia{0xFF00FF};
constexpr TColor clBlue{0xFF0000};
constexpr TColor clYellow{0x00FFFF};
constexpr TColor clRed{0x0000FF};

// The system colours the program and the component layer name.
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clBtnHighlight = SystemColor(20);
