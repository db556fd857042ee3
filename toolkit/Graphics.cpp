#include "Graphics.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <cstdlib>

namespace {

// The classic system colour indices, mapped to the palette roles that play their part in Qt.
QPalette::ColorRole RoleOf(std::uint8_t systemColorIndex) {
  switch (systemColorIndex) {
    case 15:
      return QPalette::Button;  // button face
    case 16:
      return QPalette::Dark;  // button shadow
    case 20:
      return QPalette::Light;  // button highlight
    default:
      return QPalette::WindowText;
  }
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

}  // namespace

QColor ToQColor(TColor color) {
  if (IsSystemColor(color)) {
    return QGuiApplication::palette().color(QPalette::Active, RoleOf(SystemColorIndex(color)));
  }
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QFont ToQFont(const TFont& font) {
  QFont result(InstalledFamily(font.Name));
  result.setPixelSize(std::max(1, std::abs(font.Height)));
  result.setBold(font.Style & fsBold);
  result.setItalic(font.Style & fsItalic);
  result.setUnderline(font.Style & fsUnderline);
  // The substitute has every glyph the program draws, so Qt need not assemble fallback fonts,
  // which costs a fifth of the start-up.
  result.setStyleStrategy(QFont::NoFontMerging);
  return result;
}

void ApplyFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole) {
  widget.setFont(ToQFont(font));
  QPalette palette = widget.palette();
  palette.setColor(textRole, ToQColor(font.Color));
  widget.setPalette(palette);
}

int TextHeight(const TFont& font) {
  return QFontMetrics(ToQFont(font)).height();
}
