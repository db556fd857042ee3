#pragma once

#include <QSizeF>
#include <QString>
#include <cstdint>

#include "TBounds.h"
#include "graphics/Graphics.h"

// number * numerator / denominator, rounded to the nearest integer with halves away from zero;
// computed in 64 bits and saturated to the 32-bit range; -1 for a denominator of 0, as the
// classic helper gives.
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

// A scale factor the user sets for Qt zooms the whole window; one that cannot give a visible window
// is refused before the window is made. These say why, in one line, or nothing for a factor
// that will do.
//
// Before Qt starts: QT_SCALE_FACTOR, or an entry of QT_SCREEN_SCALE_FACTORS ("FACTOR" or
// "SCREEN=FACTOR", separated by ";"), that Qt reads as a number but that is not above 0 or not
// finite. Text Qt does not read as a number Qt leaves alone, and so does the program.
QString ScaleFactorRefusal(const QString& variable, const QString& value);

// Once Qt has started: at the factor Qt arrived at, pixelRatio, a screen must hold 1 to 32767 of
// the program's pixels a side, and the window must cover 1 to 32767 of the screen's own: below
// one there is nothing to see, above the window system's largest coordinate X cannot place the
// window. what names the screen or the window, pixels is its size in those pixels.
QString ScaleRefusal(const QString& what, QSizeF pixels, double pixelRatio);
