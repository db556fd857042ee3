#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <cstdint>
#include <string_view>

#include "TColor.h"

class QWidget;

// System colours are fixed values, those of the light look the controls are designed in, so
// that a window looks the same on every desktop, whatever theme, colour scheme or platform
// theme plugin it has.
QColor ToQColor(TColor color);

// That light look as a palette, every role of every colour group given explicitly, so that
// nothing is left to be filled in from the desktop's palette.
QPalette ClassicPalette();

// Gives the whole application the classic look: the Fusion style, whatever style the desktop
// asks for, with ClassicPalette; message boxes and the like follow it too.
void UseClassicLook();

enum TFontStyle : unsigned {
  fsBold = 1u << 0,
  fsItalic = 1u << 1,
  fsUnderline = 1u << 2,
};

// The default is the classic default font. Height is in pixels: negative for the character height,
// positive for the cell height (character plus internal leading), which Qt cannot ask for and is
// taken as the same size.
struct TFont {
  std::string_view Name = "MS Sans Serif";
  std::int32_t Height = -11;
  TColor Color = clWindowText;
  unsigned Style = 0;

  friend bool operator==(const TFont&, const TFont&) = default;
};

QFont ToQFont(const TFont& font);

// The font a caption is drawn in when it was designed to fit width pixels: the font's
// substitute, or the substitute's condensed face where that keeps the caption narrower. The
// free substitutes draw bold text wider than the classic font did.
QFont FittingFont(const TFont& font, const QString& caption, int width);

// Gives a widget the face, with the font's colour in the palette role the widget draws its text
// in.
void ApplyFont(QWidget& widget, const QFont& face, const TFont& font, QPalette::ColorRole textRole);

// The text height of a font: the height of the text "0" drawn in it.
int TextHeight(const TFont& font);
