// What a screen reader says of each control, beside the layout: the captions "Пуск" and "Стоп"
// do not tell which circle they drive, and the scroll bars, spin edits and the field have none.

#include "Unit1Accessibility.h"

#include <array>
#include <variant>

#include "AccessibleProperties.h"
#include "Unit1.h"

namespace {

using TField = std::variant<TButton * TForm1::*, TPanel * TForm1::*, TShape * TForm1::*,
                            TScrollBar * TForm1::*, TSpinEdit * TForm1::*>;

struct TAccessibleEntry {
  TField Field;
  const char* Name;
  const char* Description = "";
  TLabel* TForm1::*Label = nullptr;
};

constexpr auto IntervalDescription1 = "Время между шагами первого круга, от 1 до 500 миллисекунд";
constexpr auto IntervalDescription2 = "Время между шагами второго круга, от 1 до 500 миллисекунд";
constexpr auto StepDescription = "Пикселей за шаг, от 0 до 10";

constexpr std::array<TAccessibleEntry, 13> AccessibleNames{{
    {&TForm1::Button1, "Пуск первого круга", "Запускает таймер первого круга"},
    {&TForm1::Button2, "Стоп первого круга", "Останавливает таймер первого круга"},
    {&TForm1::Panel1, "Поле", "Поле, в котором движутся круги"},
    {&TForm1::Shape1, "Первый круг"},
    {&TForm1::Shape2, "Второй круг"},
    {&TForm1::Button3, "Пуск второго круга", "Запускает таймер второго круга"},
    {&TForm1::Button4, "Стоп второго круга", "Останавливает таймер второго круга"},
    {&TForm1::ScrollBar1, "Интервал первого круга в миллисекундах", IntervalDescription1},
    {&TForm1::ScrollBar2, "Интервал второго круга в миллисекундах", IntervalDescription2},
    {&TForm1::SpinEdit1, "Шаг первого круга по горизонтали", StepDescription, &TForm1::Label1},
    {&TForm1::SpinEdit2, "Шаг первого круга по вертикали", StepDescription, &TForm1::Label2},
    {&TForm1::SpinEdit3, "Шаг второго круга по горизонтали", StepDescription, &TForm1::Label1},
    {&TForm1::SpinEdit4, "Шаг второго круга по вертикали", StepDescription, &TForm1::Label2},
}};

}  // namespace

void NameForScreenReaders(TForm1& form) {
  for (const TAccessibleEntry& entry : AccessibleNames) {
    QObject& control =
        *std::visit([&form](auto field) -> QObject* { return form.*field; }, entry.Field);
    SetAccessibleName(control, QString::fromUtf8(entry.Name));
    SetAccessibleDescription(control, QString::fromUtf8(entry.Description));
    if (entry.Label) {
      SetAccessibleLabel(static_cast<QWidget&>(control), *(form.*entry.Label));
    }
  }
}
