// The window's layout, row by row as it was designed at 96 dots per inch (TextHeight 13).

#include "Unit1.h"

namespace {

using Label = TEntry<TForm1, TLabel>;
using Button = TEntry<TForm1, TButton>;
using Panel = TEntry<TForm1, TPanel>;
using Shape = TEntry<TForm1, TShape>;
using ScrollBar = TEntry<TForm1, TScrollBar>;
using SpinEdit = TEntry<TForm1, TSpinEdit>;
using Timer = TEntry<TForm1, TTimer>;

constexpr TFont WindowFont{.Name = "MS Sans Serif", .Height = -11, .Color = clWindowText};
constexpr TFont LabelFont{.Height = -11, .Style = fsBold | fsUnderline};
constexpr TFont ButtonFont{.Height = -16, .Style = fsBold | fsItalic};
constexpr TFont StartButtonFont{.Height = -16, .Color = clRed, .Style = fsBold | fsItalic};

constexpr TScrollBar::TSettings IntervalBar(TBounds bounds, int tabOrder) {
  return {.Bounds = bounds,
          .Min = 1,
          .Max = 500,
          .Position = 1,
          .SmallChange = 1,
          .LargeChange = 1,
          .TabOrder = tabOrder};
}

constexpr TSpinEdit::TSettings StepEdit(TBounds bounds, int tabOrder) {
  return {.Bounds = bounds,
          .MinValue = 0,
          .MaxValue = 10,
          .Value = 0,
          .Increment = 1,
          .TabOrder = tabOrder};
}

}  // namespace

constinit const TFormLayout<TForm1, 17> Form1Layout{
    .Settings = {.Caption = "Движение",
                 .Bounds = {237, 113, 548, 404},
                 .Color = clSkyBlue,
                 .Font = WindowFont,
                 .PixelsPerInch = 96,
                 .TextHeight = 13},
    .OnCreate = &TForm1::FormCreate,
    .Controls = {{
        Label{&TForm1::Label1,
              "Label1",
              nullptr,
              {{400, 104, 121, 13}, "Шаг по горизонтали", LabelFont}},
        Label{&TForm1::Label2,
              "Label2",
              nullptr,
              {{408, 160, 108, 13}, "Шаг по вертикали", LabelFont}},
        Button{&TForm1::Button1,
               "Button1",
               nullptr,
               {{424, 32, 75, 25}, "Пуск", StartButtonFont, 0},
               &TButton::SetOnClick,
               &TForm1::Button1Click},
        Button{&TForm1::Button2,
               "Button2",
               nullptr,
               {{424, 72, 75, 25}, "Стоп", ButtonFont, 1},
               &TButton::SetOnClick,
               &TForm1::Button2Click},
        Panel{&TForm1::Panel1, "Panel1", nullptr, {{16, 16, 369, 321}, clAqua, 2}},
        Shape{&TForm1::Shape1, "Shape1", &TForm1::Panel1, {{160, 168, 49, 33}, clFuchsia}},
        Shape{&TForm1::Shape2, "Shape2", &TForm1::Panel1, {{88, 128, 49, 33}, clBlue}},
        Button{&TForm1::Button3,
               "Button3",
               nullptr,
               {{424, 232, 75, 25}, "Пуск", ButtonFont, 3},
               &TButton::SetOnClick,
               &TForm1::Button3Click},
        Button{&TForm1::Button4,
               "Button4",
               nullptr,
               {{424, 272, 75, 25}, "Стоп", ButtonFont, 4},
               &TButton::SetOnClick,
               &TForm1::Button4Click},
        ScrollBar{&TForm1::ScrollBar1, "ScrollBar1", nullptr, IntervalBar({400, 8, 121, 16}, 5),
                  &TScrollBar::SetOnChange, &TForm1::ScrollBar1Change},
        ScrollBar{&TForm1::ScrollBar2, "ScrollBar2", nullptr, IntervalBar({400, 312, 121, 16}, 6),
                  &TScrollBar::SetOnChange, &TForm1::ScrollBar2Change},
        SpinEdit{&TForm1::SpinEdit1, "SpinEdit1", nullptr, StepEdit({392, 128, 41, 22}, 7),
                 &TSpinEdit::SetOnChange, &TForm1::SpinEdit1Change},
        SpinEdit{&TForm1::SpinEdit2, "SpinEdit2", nullptr, StepEdit({392, 184, 41, 22}, 8),
                 &TSpinEdit::SetOnChange, &TForm1::SpinEdit2Change},
        SpinEdit{&TForm1::SpinEdit3, "SpinEdit3", nullptr, StepEdit({480, 128, 41, 22}, 9),
                 &TSpinEdit::SetOnChange, &TForm1::SpinEdit3Change},
        SpinEdit{&TForm1::SpinEdit4, "SpinEdit4", nullptr, StepEdit({480, 184, 41, 22}, 10),
                 &TSpinEdit::SetOnChange, &TForm1::SpinEdit4Change},
        Timer{&TForm1::Timer1,
              "Timer1",
              nullptr,
              {.Enabled = false, .Interval = 10},
              &TTimer::SetOnTimer,
              &TForm1::Timer1Timer},
        Timer{&TForm1::Timer2,
              "Timer2",
              nullptr,
              {.Enabled = false, .Interval = 10},
              &TTimer::SetOnTimer,
              &TForm1::Timer2Timer},
    }},
};
