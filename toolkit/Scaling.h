#pragma once

#include <cstdint>

#include "Graphics.h"
#include "TBounds.h"

// number * numerator / denominator, rounded to the nearest integer with halves away from zero;
// computed in 64 bits and saturated to the 32-bit range.
std::int32_t MulDiv(std::int64_t number, std::int32_t numerator, std::int32_t denominator);

// Scales a box by m/d on its edges, so that neighbouring boxes stay neighbours.
TBounds ScaledBounds(const TBounds& bounds, int m, int d);

// Converts a font designed for one screen density to another: its pixel height follows the dpi.
TFont FontForDpi(TFont font, int designedDpi, int screenDpi);

// Scales a control's own font by m/d on its point size at the screen's dpi.
TFont ScaledFont(TFont font, int m, int d, int screenDpi);
