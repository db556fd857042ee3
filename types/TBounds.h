#pragma once

#include <cstdint>

// A control's box in pixels; Left and Top are relative to the top-left corner of the parent's
// client area.
struct TBounds {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;

  friend bool operator==(const TBounds&, const TBounds&) = default;
};
