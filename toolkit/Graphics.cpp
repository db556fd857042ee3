#include "Graphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>
#include <array>
#include <cstdlib>

namespace {

constexpr std::uint8_t RedOf(TColor color) {
  return static_cast<std::uint32_t>(color) & 0xFF;
}
constexpr std::uint8_t GreenOf(TColor color) {
  return (static_cast<std::uint32_t>(color) >> 8) & 0xFF;
}
constexpr std::uint8_t BlueOf(TColor color) {
  return (static_cast<std::uint32_t>(color) >> 16) & 0xFF;
}

// The light look, role by role in QPalette's order: Fusion's light palette, which is what a
// desktop without a theme gives. Written out, because Fusion's own standard palette follows a
// dark desktop theme.
constexpr std::array<QRgb, QPalette::NColorRoles> ActiveColors{
    0xff000000,  // WindowText
    0xffefefef,  // Button
    0xffffffff,  // Light
    0xffcacaca,  // Midlight
    0xff9f9f9f,  // Dark
    0xffb8b8b8,  // Mid
    0xff000000,  // Text
    0xffffffff,  // BrightText
    0xff000000,  // ButtonText
    0xffffffff,  // Base
    0xffefefef,  // Window
    0xff767676,  // Shadow
    0xff308cc6,  // Highlight
    0xffffffff,  // HighlightedText
    0xff0000ff,  // Link
    0xffff00ff,  // LinkVisited
    0xfff7f7f7,  // AlternateBase
    0xff000000,  // NoRole
    0xffffffdc,  // ToolTipBase
    0xff000000,  // ToolTipText
    0x80000000,  // PlaceholderText
};

struct TRoleColor {
  QPalette::ColorRole Role;
  QRgb Color;
};

// Where disabled controls differ from active ones.
constexpr std::array<TRoleColor, 7> DisabledColors{{
    {QPalette::WindowText, 0xffbebebe},
    {QPalette::Dark, 0xffbebebe},
    {QPalette::Text, 0xffbebebe},
    {QPalette::ButtonText, 0xffbebebe},
    {QPalette::Base, 0xffefefef},
    {QPalette::Shadow, 0xffb1b1b1},
    {QPalette::Highlight, 0xff919191},
}};

// The classic system colours, mapped to the palette roles that play their part in Qt.
QPalette::ColorRole RoleOf(TColor systemColor) {
  switch (systemColor) {
    case clBtnFace:
      return QPalette::Button;
    case clBtnShadow:
      return QPalette::Dark;
    case clBtnHighlight:
      return QPalette::Light;
    default:
      return QPalette::WindowText;
  }
}

QColor ClassicColor(QPalette::ColorRole role) {
  return QColor::fromRgba(ActiveColors.at(role));
}

// "MS Sans Serif", which free systems lack, is drawn in DejaVu Sans on every machine, whatever
// fontconfig would prefer: it has the classic font's text height (13 at 11 pixels, 16 at 14) and
// Cyrillic. The family is named directly rather than through QFont::insertSubstitution, which
// makes Qt rebuild its fallback families at start-up.
QString InstalledFamily(std::string_view name) {
  if (name == "MS Sans Serif") {
    return QStringLiteral("DejaVu Sans");
  }
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The narrower face of a substitute family, where the family has one.
QString CondensedFamily(const QString& family) {
  if (family == u"DejaVu Sans") {
    return QStringLiteral("DejaVu Sans Condensed");
  }
  return {};
}

int CaptionWidth(const QFont& font, const QString& caption) {
  return QFontMetrics(font).boundingRect(QRect(), Qt::AlignLeft, caption).width();
}

}  // namespace

QColor ToQColor(TColor color) {
  if (IsSystemColor(color)) {
    return ClassicColor(RoleOf(color));
  }
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QPalette ClassicPalette() {
  QPalette palette;
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colorRole = static_cast<QPalette::ColorRole>(role);
    palette.setColor(QPalette::Active, colorRole, ClassicColor(colorRole));
    palette.setColor(QPalette::Inactive, colorRole, ClassicColor(colorRole));
    palette.setColor(QPalette::Disabled, colorRole, ClassicColor(colorRole));
  }
  for (const TRoleColor& disabled : DisabledColors) {
    palette.setColor(QPalette::Disabled, disabled.Role, QColor::fromRgba(disabled.Color));
  }
  return palette;
}

void UseClassicLook() {
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setPalette(ClassicPalette());
}

QFont ToQFont(const TFont& font) {
  QFont result(InstalledFamily(font.Name));
  result.setPixelSize(std::max(1, std::abs(font.Height)));
  result.setBold(font.Style & fsBold);
  result.setItalic(font.Style & fsItalic);
  result.setUnderline(font.Style & fsUnderline);
  // The substitute has every glyph the program draws, so Qt need not assemble fallback fonts,
  // a slow part of the start-up.
  result.setStyleStrategy(QFont::NoFontMerging);
  return result;
}

QFont FittingFont(const TFont& font, const QString& caption, int width) {
  const QFont substitute = ToQFont(font);
  const QString condensed = CondensedFamily(substitute.family());
  if (condensed.isEmpty() || CaptionWidth(substitute, caption) <= width) {
    return substitute;
  }
  QFont narrower = substitute;
  narrower.setFamily(condensed);
  return CaptionWidth(narrower, caption) < CaptionWidth(substitute, caption) ? narrower
                                                                             : substitute;
}

void ApplyFont(QWidget& widget, const QFont& face, const TFont& font,
               QPalette::ColorRole textRole) {
  widget.setFont(face);
  QPalette palette = widget.palette();
  palette.setColor(textRole, ToQColor(font.Color));
  widget.setPalette(palette);
}

int TextHeight(const TFont& font) {
  return QFontMetrics(ToQFont(font)).height();
}
