#pragma once

// A form's layout as data: the form's settings, then one entry per control in creation order,
// each naming the form's field that will hold the control, its settings and, for a control with
// an event, the form's handler, attached once the values are in place, so that no handler runs
// while the layout is loaded. A windowless control names the panel it is drawn on instead.

#include <array>
#include <type_traits>
#include <variant>

#include "TButton.h"
#include "TForm.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TScrollBar.h"
#include "TShape.h"
#include "TSpinEdit.h"
#include "TTimer.h"

template <class Form>
using THandler = void (Form::*)(TObject* Sender);

template <class Form, class Control>
struct TEntry {
  Control* Form::*Field;
  const char* Name;
  typename Control::TSettings Settings;
  THandler<Form> Handler = nullptr;
};

template <class Form>
struct TEntry<Form, TShape> {
  TShape* Form::*Field;
  const char* Name;
  TPanel* Form::*Parent;
  TShape::TSettings Settings;
};

template <class Form>
using TControlEntry =
    std::variant<TEntry<Form, TLabel>, TEntry<Form, TButton>, TEntry<Form, TPanel>,
                 TEntry<Form, TShape>, TEntry<Form, TScrollBar>, TEntry<Form, TSpinEdit>,
                 TEntry<Form, TTimer>>;

template <class Form, std::size_t N>
struct TFormLayout {
  TForm::TSettings Settings;
  THandler<Form> OnCreate = nullptr;
  std::array<TControlEntry<Form>, N> Controls;
};

namespace layout {

// The one event of each kind of control that has one.
template <class Control>
constexpr auto EventOf = nullptr;
template <>
inline constexpr auto EventOf<TButton> = &TButton::SetOnClick;
template <>
inline constexpr auto EventOf<TScrollBar> = &TScrollBar::SetOnChange;
template <>
inline constexpr auto EventOf<TSpinEdit> = &TSpinEdit::SetOnChange;
template <>
inline constexpr auto EventOf<TTimer> = &TTimer::SetOnTimer;

template <class Form>
TNotifyEvent Bound(Form& form, THandler<Form> handler) {
  return [&form, handler](TObject* sender) { (form.*handler)(sender); };
}

template <class Form, class Control>
QWidget& ParentOf(Form& form, const TEntry<Form, Control>& entry) {
  if constexpr (std::is_same_v<Control, TShape>) {
    return *(form.*entry.Parent);
  } else {
    return form.ClientArea();
  }
}

// Creates the control (owned by its parent) with its values, then attaches its handler.
template <class Form, class Control>
Control& Create(Form& form, const TEntry<Form, Control>& entry) {
  auto* control = new Control(&ParentOf(form, entry), entry.Settings);
  control->setObjectName(QString::fromLatin1(entry.Name));
  form.*entry.Field = control;
  if constexpr (!std::is_null_pointer_v<decltype(EventOf<Control>)>) {
    if (entry.Handler) {
      (control->*EventOf<Control>)(Bound(form, entry.Handler));
    }
  }
  return *control;
}

}  // namespace layout

// Builds the layout into form, then runs its OnCreate handler.
template <class Form, std::size_t N>
void LoadLayout(Form& form, const TFormLayout<Form, N>& layout) {
  form.ApplySettings(layout.Settings);
  for (const TControlEntry<Form>& entry : layout.Controls) {
    std::visit(
        [&form](const auto& e) {
          auto& control = layout::Create(form, e);
          if constexpr (std::is_base_of_v<TControl, std::remove_reference_t<decltype(control)>>) {
            form.AddControl(control);
          }
        },
        entry);
  }
  form.Loaded();
  if (layout.OnCreate) {
    FireEvent(layout::Bound(form, layout.OnCreate), &form);
  }
}
