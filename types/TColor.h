#pragma once

#include <cstdint>

// A colour as $00BBGGRR (red in the lowest byte), or a system colour: $FF in the top byte and the
// system colour's index in the lowest byte.
enum class TColor : std::uint32_t {};

constexpr TColor clSkyBlue{0xF0CAA6};
constexpr TColor clAqua{0xFFFF00};
constexpr TColor clFuchsia{0xFF00FF};
constexpr TColor clBlue{0xFF0000};
constexpr TColor clYellow{0x00FFFF};
constexpr TColor clRed{0x0000FF};
constexpr TColor clWindowText{0xFF000008};  // system colour 8, the window text colour
