// What a screen reader says of each control, beside the layout: the captions "Пуск" and "Стоп"
// do not tell which circle they drive, and the scroll bars, spin edits and the field have none.
// The texts are in the user's language; a description tells a control's range as the control
// itself has it (%1 to %2).

#include "Unit1Accessibility.h"

#include <QCoreApplication>
#include <array>
#include <optional>
#include <utility>
#include <variant>

#include "AccessibleProperties.h"
#include "Unit1.h"

namespace {

using TField = std::variant<TButton * TForm1::*, TPanel * TForm1::*, TShape * TForm1::*,
                            TScrollBar * TForm1::*, TSpinEdit * TForm1::*>;

// One control's texts. Name and Description hold the source strings, not translations, so that the
// table can be a compile-time constant; NameForScreenReaders translates them when it runs.
struct TAccessibleEntry {
  TField Field;
  const char* Name;
  const char* Description = "";
  // The visible label tied to the control, or null for none. One label may serve several controls:
  // Label1 goes with both SpinEdit1 and SpinEdit3.
  TLabel* TForm1::*Label = nullptr;
};

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it as it is. A
// translation must keep both %1 and %2, which take the control's lowest and highest value.
constexpr auto IntervalDescription1 = QT_TRANSLATE_NOOP(
    "Unit1Accessibility", "Время между шагами первого круга, от %1 до %2 миллисекунд");
constexpr auto IntervalDescription2 = QT_TRANSLATE_NOOP(
    "Unit1Accessibility", "Время между шагами второго круга, от %1 до %2 миллисекунд");
constexpr auto StepDescription =
    QT_TRANSLATE_NOOP("Unit1Accessibility", "Пикселей за шаг, от %1 до %2");

constexpr auto AccessibleNames = std::to_array<TAccessibleEntry>({
    {&TForm1::Button1, QT_TRANSLATE_NOOP("Unit1Accessibility", "Пуск первого круга"),
     QT_TRANSLATE_NOOP("Unit1Accessibility", "Запускает таймер первого круга")},
    {&TForm1::Button2, QT_TRANSLATE_NOOP("Unit1Accessibility", "Стоп первого круга"),
     QT_TRANSLATE_NOOP("Unit1Accessibility", "Останавливает таймер первого круга")},
    {&TForm1::Panel1, QT_TRANSLATE_NOOP("Unit1Accessibility", "Поле"),
     QT_TRANSLATE_NOOP("Unit1Accessibility", "Поле, в котором движутся круги")},
    {&TForm1::Shape1, QT_TRANSLATE_NOOP("Unit1Accessibility", "Первый круг")},
    {&TForm1::Shape2, QT_TRANSLATE_NOOP("Unit1Accessibility", "Второй круг")},
    {&TForm1::Button3, QT_TRANSLATE_NOOP("Unit1Accessibility", "Пуск второго круга"),
     QT_TRANSLATE_NOOP("Unit1Accessibility", "Запускает таймер второго круга")},
    {&TForm1::Button4, QT_TRANSLATE_NOOP("Unit1Accessibility", "Стоп второго круга"),
     QT_TRANSLATE_NOOP("Unit1Accessibility", "Останавливает таймер второго круга")},
    {&TForm1::ScrollBar1,
     QT_TRANSLATE_NOOP("Unit1Accessibility", "Интервал первого круга в миллисекундах"),
     IntervalDescription1},
    {&TForm1::ScrollBar2,
     QT_TRANSLATE_NOOP("Unit1Accessibility", "Интервал второго круга в миллисекундах"),
     IntervalDescription2},
    {&TForm1::SpinEdit1,
     QT_TRANSLATE_NOOP("Unit1Accessibility", "Шаг первого круга по горизонтали"), StepDescription,
     &TForm1::Label1},
    {&TForm1::SpinEdit2, QT_TRANSLATE_NOOP("Unit1Accessibility", "Шаг первого круга по вертикали"),
     StepDescription, &TForm1::Label2},
    {&TForm1::SpinEdit3,
     QT_TRANSLATE_NOOP("Unit1Accessibility", "Шаг второго круга по горизонтали"), StepDescription,
     &TForm1::Label1},
    {&TForm1::SpinEdit4, QT_TRANSLATE_NOOP("Unit1Accessibility", "Шаг второго круга по вертикали"),
     StepDescription, &TForm1::Label2},
});

// The context must be the same as in the QT_TRANSLATE_NOOP marks above, or the lookup finds
// nothing and gives back the source text.
QString Translated(const char* text) {
  return QCoreApplication::translate("Unit1Accessibility", text);
}

// A control's range, for those that have one.
std::optional<std::pair<int, int>> RangeOf(const TScrollBar* bar) {
  return std::pair{bar->minimum(), bar->maximum()};
}
std::optional<std::pair<int, int>> RangeOf(const TSpinEdit* edit) {
  return std::pair{edit->MinValue(), edit->MaxValue()};
}
// Takes the buttons, the panel and the shapes, since any object pointer converts to const void*.
// That conversion ranks below the ones to the two typed overloads, so scroll bars and spin edits
// still reach their own.
std::optional<std::pair<int, int>> RangeOf(const void* /*control*/) {
  return std::nullopt;
}

}  // namespace

// The form's controls must exist already, for each is dereferenced here. Ranges and translations
// are read once, so a later change of either shows only after another call.
void NameForScreenReaders(TForm1& form) {
  for (const TAccessibleEntry& entry : AccessibleNames) {
    // The visit picks the RangeOf overload by the field's own type. The lambda spells out its
    // return type because std::visit needs the same one for every alternative.
    const auto [control, range] = std::visit(
        [&form](auto field) {
          return std::pair<QObject*, std::optional<std::pair<int, int>>>(form.*field,
                                                                         RangeOf(form.*field));
        },
        entry.Field);
    QString description = Translated(entry.Description);
    // Only texts with a range hold markers; arg on a text without them would make Qt log a
    // warning.
    if (range) {
      // Each arg fills the lowest-numbered marker left: with a range of 1 to 100, the first call
      // turns "%1 to %2" into "1 to %2" and the second gives "1 to 100".
      description = description.arg(range->first).arg(range->second);
    }
    SetAccessibleName(*control, Translated(entry.Name));
    SetAccessibleDescription(*control, description);
    if (entry.Label) {
      // The cast is not checked at run time, so a row with a label must name a control that is a
      // QWidget.
      SetAccessibleLabel(static_cast<QWidget&>(*control), *(form.*entry.Label));
    }
  }
}
