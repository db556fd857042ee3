#pragma once

// A form's layout as data: the form's settings, then one entry per control in creation order,
// each naming the form's field that will hold the control, its settings, and the event handler
// attached once the values are in place, so that no handler runs while the layout is loaded.

#include <array>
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
  TPanel* Form::*Parent = nullptr;  // the form itself when null
  typename Control::TSettings Settings;
  void (Control::*Event)(TNotifyEvent) = nullptr;
  THandler<Form> Handler = nullptr;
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

template <class Form>
class TLayoutLoader {
 public:
  template <std::size_t N>
  static void Load(Form& form, const TFormLayout<Form, N>& layout) {
    form.ApplySettings(layout.Settings);
    for (const TControlEntry<Form>& entry : layout.Controls) {
      std::visit([&form](const auto& e) { Create(form, e); }, entry);
    }
    form.Loaded();
    if (layout.OnCreate) {
      FireEvent(Bound(form, layout.OnCreate), &form);
    }
  }

 private:
  static TNotifyEvent Bound(Form& form, THandler<Form> handler) {
    return [&form, handler](TObject* sender) { (form.*handler)(sender); };
  }

  template <class Control>
  static void Create(Form& form, const TEntry<Form, Control>& entry) {
    QWidget* parent = entry.Parent ? static_cast<QWidget*>(form.*entry.Parent) : &form.ClientArea();
    auto* control = new Control(parent, entry.Settings);  // owned by its parent
    control->setObjectName(QString::fromLatin1(entry.Name));
    if constexpr (std::is_base_of_v<TControl, Control>) {
      form.AddControl(*control);
    }
    form.*entry.Field = control;
    if (entry.Event && entry.Handler) {
      (control->*entry.Event)(Bound(form, entry.Handler));
    }
  }
};

// Builds the layout into form, then runs its OnCreate handler.
template <class Form, std::size_t N>
void LoadLayout(Form& form, const TFormLayout<Form, N>& layout) {
  TLayoutLoader<Form>::Load(form, layout);
}
