#include "accessibility/Accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

#include "accessibility/AccessibleBusGuard.h"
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

using TRelations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// A panel: a graphic whose children are the shapes drawn on it, in creation order.
class AccessibleField : public QAccessibleWidget {
 public:
  explicit AccessibleField(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Graphic) {}

  int childCount() const override { return static_cast<int>(Shapes().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<TShape*> shapes = Shapes();
    return index >= 0 && index < shapes.size()
               ? QAccessible::queryAccessibleInterface(shapes[index])
               : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const QList<TShape*> shapes = Shapes();
    for (qsizetype i = 0; i < shapes.size(); ++i) {
      if (child && child->object() == shapes[i]) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

 private:
  QList<TShape*> Shapes() const {
    QList<TShape*> shapes;
    for (QObject* child : widget()->children()) {
      if (auto* shape = dynamic_cast<TShape*>(child)) {
        shapes.append(shape);
      }
    }
    return shapes;
  }
};

// A label: static text named by its caption, and the label of every control given it.
class AccessibleCaption : public QAccessibleWidget {
 public:
  explicit AccessibleCaption(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<const QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(type);
  }

  TRelations relations(QAccessible::Relation match) const override {
    TRelations result = QAccessibleWidget::relations(match);
    const QWidget* parent = widget()->parentWidget();
    if (!parent || !(match & QAccessible::Labelled)) {
      return result;
    }
    for (QObject* sibling : parent->children()) {
      if (auto* control = qobject_cast<QWidget*>(sibling);
          control && AccessibleLabel(*control) == widget()) {
        result.append({QAccessible::queryAccessibleInterface(control), QAccessible::Labelled});
      }
    }
    return result;
  }
};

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
