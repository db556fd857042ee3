#include "AccessibleShape.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <array>

#include "AccessibleProperties.h"
#include "TShape.h"

namespace {

struct TNamedColour {
  const char* Name;
  TColor Color;
};

// The sixteen colours of the classic palette and the four the classic library adds to them.
constexpr auto NamedColours = std::to_array<TNamedColour>({
    //: A shape's colour, told after its name: red 0, green 0, blue 0 of 255
    {QT_TRANSLATE_NOOP("ColourName", "black"), TColor{0x000000}},
    //: A shape's colour, told after its name: red 128, green 0, blue 0 of 255
    {QT_TRANSLATE_NOOP("ColourName", "maroon"), TColor{0x000080}},
    //: A shape's colour, told after its name: red 0, green 128, blue 0 of 255
    {QT_TRANSLATE_NOOP("ColourName", "green"), TColor{0x008000}},
    //: A shape's colour, told after its name: red 128, green 128, blue 0 of 255
    {QT_TRANSLATE_NOOP("ColourName", "olive"), TColor{0x008080}},
    //: A shape's colour, told after its name: red 0, green 0, blue 128 of 255
    {QT_TRANSLATE_NOOP("ColourName", "navy"), TColor{0x800000}},
    //: A shape's colour, told after its name: red 128, green 0, blue 128 of 255
    {QT_TRANSLATE_NOOP("ColourName", "purple"), TColor{0x800080}},
    //: A shape's colour, told after its name: red 0, green 128, blue 128 of 255
    {QT_TRANSLATE_NOOP("ColourName", "teal"), TColor{0x808000}},
    //: A shape's colour, told after its name: red 128, green 128, blue 128 of 255
    {QT_TRANSLATE_NOOP("ColourName", "grey"), TColor{0x808080}},
    //: A shape's colour, told after its name: red 192, green 192, blue 192 of 255
    {QT_TRANSLATE_NOOP("ColourName", "silver"), TColor{0xC0C0C0}},
    //: A shape's colour, told after its name: red 255, green 0, blue 0 of 255
    {QT_TRANSLATE_NOOP("ColourName", "red"), TColor{0x0000FF}},
    //: A shape's colour, told after its name: red 0, green 255, blue 0 of 255
    {QT_TRANSLATE_NOOP("ColourName", "lime"), TColor{0x00FF00}},
    //: A shape's colour, told after its name: red 255, green 255, blue 0 of 255
    {QT_TRANSLATE_NOOP("ColourName", "yellow"), TColor{0x00FFFF}},
    //: A shape's colour, told after its name: red 0, green 0, blue 255 of 255
    {QT_TRANSLATE_NOOP("ColourName", "blue"), TColor{0xFF0000}},
    //: A shape's colour, told after its name: red 255, green 0, blue 255 of 255
    {QT_TRANSLATE_NOOP("ColourName", "fuchsia"), TColor{0xFF00FF}},
    //: A shape's colour, told after its name: red 0, green 255, blue 255 of 255
    {QT_TRANSLATE_NOOP("ColourName", "aqua"), TColor{0xFFFF00}},
    //: A shape's colour, told after its name: red 255, green 255, blue 255 of 255
    {QT_TRANSLATE_NOOP("ColourName", "white"), TColor{0xFFFFFF}},
    //: A shape's colour, told after its name: red 192, green 220, blue 192 of 255
    {QT_TRANSLATE_NOOP("ColourName", "money green"), TColor{0xC0DCC0}},
    //: A shape's colour, told after its name: red 166, green 202, blue 240 of 255
    {QT_TRANSLATE_NOOP("ColourName", "sky blue"), TColor{0xF0CAA6}},
    //: A shape's colour, told after its name: red 255, green 251, blue 240 of 255
    {QT_TRANSLATE_NOOP("ColourName", "cream"), TColor{0xF0FBFF}},
    //: A shape's colour, told after its name: red 160, green 160, blue 164 of 255
    {QT_TRANSLATE_NOOP("ColourName", "medium grey"), TColor{0xA4A0A0}},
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
