#pragma once

// Where a box stands, apart from its size: what the tests of motion compare.

#include <cstdint>
#include <ostream>

#include "TBounds.h"

struct Position {
  std::int32_t Left;
  std::int32_t Top;
  friend bool operator==(const Position&, const Position&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Position& p) {
  return out << p.Left << ',' << p.Top;
}

inline Position PositionOf(const TBounds& box) {
  return {box.Left, box.Top};
}
