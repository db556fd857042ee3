#include "AccessibleShape.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <array>

#include "AccessibleProperties.h"
#include "TShape.h"

namespace {

struct TNamedColour {
  TColor Color;
  const char* Name;
};

// The sixteen colours of the classic palette and the four the classic library adds to them.
constexpr auto NamedColours = std::to_array<TNamedColour>({
    {TColor{0x000000}, QT_TRANSLATE_NOOP("ColourName", "чёрный")},
    {TColor{0x000080}, QT_TRANSLATE_NOOP("ColourName", "бордовый")},
    {TColor{0x008000}, QT_TRANSLATE_NOOP("ColourName", "зелёный")},
    {TColor{0x008080}, QT_TRANSLATE_NOOP("ColourName", "оливковый")},
    {TColor{0x800000}, QT_TRANSLATE_NOOP("ColourName", "тёмно-синий")},
    {TColor{0x800080}, QT_TRANSLATE_NOOP("ColourName", "фиолетовый")},
    {TColor{0x808000}, QT_TRANSLATE_NOOP("ColourName", "сине-зелёный")},
    {TColor{0x808080}, QT_TRANSLATE_NOOP("ColourName", "серый")},
    {TColor{0xC0C0C0}, QT_TRANSLATE_NOOP("ColourName", "серебристый")},
    {TColor{0x0000FF}, QT_TRANSLATE_NOOP("ColourName", "красный")},
    {TColor{0x00FF00}, QT_TRANSLATE_NOOP("ColourName", "лаймовый")},
    {TColor{0x00FFFF}, QT_TRANSLATE_NOOP("ColourName", "жёлтый")},
    {TColor{0xFF0000}, QT_TRANSLATE_NOOP("ColourName", "синий")},
    {TColor{0xFF00FF}, QT_TRANSLATE_NOOP("ColourName", "фуксия")},
    {TColor{0xFFFF00}, QT_TRANSLATE_NOOP("ColourName", "голубой")},
    {TColor{0xFFFFFF}, QT_TRANSLATE_NOOP("ColourName", "белый")},
    {TColor{0xC0DCC0}, QT_TRANSLATE_NOOP("ColourName", "бледно-зелёный")},
    {TColor{0xF0CAA6}, QT_TRANSLATE_NOOP("ColourName", "небесно-голубой")},
    {TColor{0xF0FBFF}, QT_TRANSLATE_NOOP("ColourName", "кремовый")},
    {TColor{0xA4A0A0}, QT_TRANSLATE_NOOP("ColourName", "средне-серый")},
});

}  // namespace

QString ColourName(TColor color) {
  for (const TNamedColour& named : NamedColours) {
    if (named.Color == color) {
      return QCoreApplication::translate("ColourName", named.Name);
    }
  }
  return {};
}

AccessibleShape::AccessibleShape(TShape* shape) : QAccessibleObject(shape) {}

const TShape& AccessibleShape::Shape() const {
  return *dynamic_cast<const TShape*>(object());
}

QWidget& AccessibleShape::Panel() const {
  return *static_cast<QWidget*>(object()->parent());
}

std::optional<QRect> AccessibleShape::Visible() const {
  return VisiblePart(Shape().BoundsRect(), Panel().size());
}

QWindow* AccessibleShape::window() const {
  return Panel().window()->windowHandle();
}

QAccessibleInterface* AccessibleShape::parent() const {
  return QAccessible::queryAccessibleInterface(&Panel());
}

QString AccessibleShape::text(QAccessible::Text type) const {
  switch (type) {
    case QAccessible::Name:
      return AccessibleName(Shape());
    case QAccessible::Description: {
      const QString given = AccessibleDescription(Shape());
      return given.isEmpty() ? ColourName(Shape().Brush().Color()) : given;
    }
    default:
      return {};
  }
}

QAccessible::State AccessibleShape::state() const {
  QAccessible::State state;
  state.invisible = !Panel().isVisible() || !Visible();
  return state;
}

QRect AccessibleShape::rect() const {
  const auto visible = Visible();
  return visible ? QRect(Panel().mapToGlobal(visible->topLeft()), visible->size()) : QRect();
}
