#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <cstdint>
#include <string_view>

#include "TColor.h"

class QWidget;

// System colours the component layer paints with, resolved through the application's palette.
constexpr TColor clBtnFace{SystemColorFlag | 15};
constexpr TColor clBtnShadow{SystemColorFlag | 16};
constexpr TColor clBtnHighlight{SystemColorFlag | 20};

QColor ToQColor(TColor color);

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

// Gives a widget the font, with its colour in the palette role the widget draws its text in.
void ApplyFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole);

// The text height of a font: the height of the text "0" drawn in it.
int TextHeight(const TFont& font);
