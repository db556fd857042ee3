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

class QScreen;

// The dpi the text-height rule works from: the screen's own. A scale factor the user set for one
// screen (QT_SCREEN_SCALE_FACTORS) makes Qt report that screen's dpi divided by it, which would
// shrink the fonts by as much as the factor zooms them; read back, it zooms the whole window as
// QT_SCALE_FACTOR does. scaleFactor is QT_SCALE_FACTOR's value as Qt reads it, 1 when unset.
int TextRuleDpi(const QScreen& screen, double scaleFactor);
int TextRuleDpi(const QScreen& screen);
