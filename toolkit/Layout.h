#pragma once

// A form's layout as data: the form's settings and its OnCreate handler, then one entry per
// control in creation order. An entry names the form's field that will hold the control, the
// control's name and its settings; a control with an event names the form's handler for it too,
// a windowless shape the panel it is drawn on, and a control on the screen what a screen reader
// says of it. Each control is made with its values before its handler is attached, so that no
// handler runs while the layout is loaded.

#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>

#include "AccessibleProperties.h"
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

// What a screen reader says of a control beyond its caption: its name and what it does or holds
// (TRANSLATABLE texts, told in the user's language; a description may tell the control's range
// with %1 and %2), and the label of the form it is read with.
template <class Form>
struct TSpoken {
  TText Name = {};
  TText Description = {};
  TLabel* Form::*Label = nullptr;
};

// A control without an event, on the form's client area.
template <class Form, class Control>
struct TEntry {
  Control* Form::*Field;
  const char* Name;
  typename Control::TSettings Settings;
  TSpoken<Form> Spoken = {};
};

// A control with its one event, on the form's client area, which owns it; a timer too, though it
// is no control and is not drawn there.
template <class Form, class Control>
struct TEventEntry {
  Control* Form::*Field;
  const char* Name;
  typename Control::TSettings Settings;
  THandler<Form> Handler = nullptr;
  TSpoken<Form> Spoken = {};
};

// A windowless shape, drawn on one of the form's panels.
template <class Form>
struct TShapeEntry {
  TShape* Form::*Field;
  const char* Name;
  TPanel* Form::*Panel;
  TShape::TSettings Settings;
  TSpoken<Form> Spoken = {};
};

// The kinds of entry one table may hold.
template <class Form>
using TControlEntry = std::variant<TEntry<Form, TLabel>, TEntry<Form, TPanel>, TShapeEntry<Form>,
                                   TEventEntry<Form, TButton>, TEventEntry<Form, TScrollBar>,
                                   TEventEntry<Form, TSpinEdit>, TEventEntry<Form, TTimer>>;

template <class Form>
struct TFormLayout {
  TForm::TSettings Settings;
  THandler<Form> OnCreate = nullptr;
  std::span<const TControlEntry<Form>> Controls;
};

namespace layout {

// How each kind of control takes its one handler.
inline void SetEvent(TButton& button, TNotifyEvent handler) {
  button.SetOnClick(std::move(handler));
}
inline void SetEvent(TScrollBar& bar, TNotifyEvent handler) {
  bar.SetOnChange(std::move(handler));
}
inline void SetEvent(TSpinEdit& edit, TNotifyEvent handler) {
  edit.SetOnChange(std::move(handler));
}
inline void SetEvent(TTimer& timer, TNotifyEvent handler) {
  timer.SetOnTimer(std::move(handler));
}

template <class Form>
TNotifyEvent Bound(Form& form, THandler<Form> handler) {
  return [&form, handler](TObject* sender) { (form.*handler)(sender); };
}

// A control is scaled with its form and takes its place in the tab order; a timer is no control.
inline void Register(TForm& form, TControl& control) {
  form.AddControl(control);
}
inline void Register(TForm& /*form*/, TTimer& /*timer*/) {}

// Names the new control (owned by its parent), puts it in its field and registers it.
template <class Form, class Control>
Control& Place(Form& form, Control* Form::*field, const char* name, Control* control) {
  control->setObjectName(QString::fromLatin1(name));
  form.*field = control;
  Register(form, *control);
  return *control;
}

template <class Form, class Control>
void Load(Form& form, const TEntry<Form, Control>& entry) {
  Place(form, entry.Field, entry.Name, new Control(&form.ClientArea(), entry.Settings));
}

template <class Form, class Control>
void Load(Form& form, const TEventEntry<Form, Control>& entry) {
  Control& control =
      Place(form, entry.Field, entry.Name, new Control(&form.ClientArea(), entry.Settings));
  if (entry.Handler) {
    SetEvent(control, Bound(form, entry.Handler));
  }
}

template <class Form>
void Load(Form& form, const TShapeEntry<Form>& entry) {
  Place(form, entry.Field, entry.Name, new TShape(form.*entry.Panel, entry.Settings));
}

// The range a control's description may tell.
inline std::optional<TRange> RangeOf(const TScrollBar& bar) {
  return TRange{bar.Min(), bar.Max()};
}
inline std::optional<TRange> RangeOf(const TSpinEdit& edit) {
  return TRange{edit.MinValue(), edit.MaxValue()};
}
inline std::optional<TRange> RangeOf(const QObject& /*control*/) {
  return std::nullopt;
}

template <class Form, class Entry>
void Speak(Form& form, const Entry& entry) {
  auto& control = *(form.*entry.Field);
  SetAccessibleTexts(control, entry.Spoken.Name, entry.Spoken.Description, RangeOf(control));
  if constexpr (std::is_base_of_v<QWidget, std::remove_reference_t<decltype(control)>>) {
    if (entry.Spoken.Label) {
      SetAccessibleLabel(control, *(form.*entry.Spoken.Label));
    }
  }
}

// A timer is not on the screen: there is nothing to say of it.
template <class Form>
void Speak(Form& /*form*/, const TEventEntry<Form, TTimer>& /*entry*/) {}

}  // namespace layout

// Tells assistive technology what each control of layout in form is called and does, in the
// user's language and for the ranges the controls have now; again after a range has changed.
template <class Form>
void DescribeControls(Form& form, const TFormLayout<Form>& layout) {
  for (const TControlEntry<Form>& entry : layout.Controls) {
    std::visit([&form](const auto& kind) { layout::Speak(form, kind); }, entry);
  }
}

// Builds the layout into form, runs its OnCreate handler, then describes the controls.
template <class Form>
void LoadLayout(Form& form, const TFormLayout<Form>& layout) {
  form.ApplySettings(layout.Settings);
  for (const TControlEntry<Form>& entry : layout.Controls) {
    std::visit([&form](const auto& kind) { layout::Load(form, kind); }, entry);
  }
  form.Loaded();
  if (layout.OnCreate) {
    FireEvent(layout::Bound(form, layout.OnCreate), &form);
  }
  DescribeControls(form, layout);
}
