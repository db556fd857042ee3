#include "accessibility/Accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

#include "accessibility/AccessibleBusGuard.h"
#include "accessibility/AccessibleCaption.h"
#include "accessibility/AccessibleField.h"
#include "accessibility/AccessibleForm.h"
#include "accessibility/AccessibleProperties.h"
#include "accessibility/AccessibleScrollBar.h"
#include "accessibility/AccessibleShape.h"
#include "accessibility/AccessibleSpinEdit.h"
#include "controls/TForm.h"
#include "controls/TLabel.h"
#include "controls/TScrollBar.h"
#include "controls/TSpinEdit.h"
#include "painting/TPanel.h"
#include "painting/TShape.h"

namespace {

// Asked for each class of an object's chain of meta-objects, most derived first; the controls
// without a meta-object of their own come as their Qt base class. Qt's accessibility owns what
// is returned.
QAccessibleInterface* ComponentInterface(const QString& key, QObject* object) {
  if (key == u"TSpinEdit") {
    return new AccessibleSpinEdit(static_cast<TSpinEdit*>(object));
  }
  if (key == u"QScrollBar") {
    if (auto* bar = dynamic_cast<TScrollBar*>(object)) {
      return new AccessibleScrollBar(bar);
    }
  } else if (key == u"QScrollArea") {
    // A form is a window named by its caption, not the scroll area it is made of.
    if (auto* form = dynamic_cast<TForm*>(object)) {
      return new AccessibleForm(form);
    }
  } else if (key == u"QLabel") {
    if (auto* label = dynamic_cast<TLabel*>(object)) {
      return new AccessibleCaption(label);
    }
  } else if (key == u"QWidget") {
    if (auto* panel = dynamic_cast<TPanel*>(object)) {
      return new AccessibleField(panel);
    }
  } else if (key == u"QObject") {
    if (auto* shape = dynamic_cast<TShape*>(object)) {
      return new AccessibleShape(shape);
    }
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(&ComponentInterface);
  new AccessibleBusGuard(QCoreApplication::instance());  // owned by the application
}
