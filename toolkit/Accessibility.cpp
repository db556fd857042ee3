/*
 * Supplies Qt's accessibility with interfaces for the component layer's controls. Once the factory
 * is installed, Qt calls it when it needs an interface for an object, and the factory picks a
 * class by the object's real type. The interfaces keep no copy of what they report: they read the
 * live control, its parent and its properties at each call. Names, descriptions and labels travel
 * as properties on the controls, written by the setters at the end and read back by the
 * interfaces.
 */
#include "Accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <optional>

#include "AccessibleForm.h"
#include "AccessibleSpinEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TShape.h"
#include "TSpinEdit.h"

namespace {

// QWidget's own properties; on other objects the same names are dynamic properties.
constexpr char NameProperty[] = "accessibleName";
constexpr char DescriptionProperty[] = "accessibleDescription";
// Not declared by QWidget, so it is kept as a dynamic property, holding a QPointer to the label.
constexpr char LabelProperty[] = "accessibleLabel";

using TRelations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// A windowless shape: a graphic where its box meets its panel.
class AccessibleShape : public QAccessibleObject {
 public:
  explicit AccessibleShape(TShape* shape) : QAccessibleObject(shape) {}

  // A shape has no window of its own, so its panel's top-level window stands for it; the handle is
  // null until that window has been created.
  QWindow* window() const override { return Panel().window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&Panel());
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Graphic; }

  QString text(QAccessible::Text type) const override {
    switch (type) {
      case QAccessible::Name:
        return object()->property(NameProperty).toString();
      case QAccessible::Description:
        return object()->property(DescriptionProperty).toString();
      default:
        return {};
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    // Invisible for either of two reasons: the panel is not shown, or VisiblePart finds nothing of
    // the box within the panel's size.
    state.invisible = !Panel().isVisible() || !Visible();
    return state;
  }

  QRect rect() const override {
    // The visible part is in the panel's coordinates and is moved to the screen's. With the
    // panel's corner at 100,50 on the screen, a part at 10,20 of 49x33 is reported at 110,70 with
    // the same size.
    const auto visible = Visible();
    return visible ? QRect(Panel().mapToGlobal(visible->topLeft()), visible->size()) : QRect();
  }

 private:
  const TShape& Shape() const { return *dynamic_cast<const TShape*>(object()); }
  // The cast is unchecked: a shape must have a widget as its parent for as long as this interface
  // is used.
  QWidget& Panel() const { return *static_cast<QWidget*>(object()->parent()); }
  std::optional<QRect> Visible() const { return VisiblePart(Shape().BoundsRect(), Panel().size()); }
};

// A panel: a graphic whose children are the shapes drawn on it, in creation order.
class AccessibleField : public QAccessibleWidget {
 public:
  explicit AccessibleField(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Graphic) {}

  int childCount() const override { return static_cast<int>(Shapes().size()); }

  // Indexes count shapes alone, and one out of range gives null. If the panel's children are a
  // shape, a label and a shape, the second shape has index 1.
  QAccessibleInterface* child(int index) const override {
    const QList<TShape*> shapes = Shapes();
    return index >= 0 && index < shapes.size()
               ? QAccessible::queryAccessibleInterface(shapes[index])
               : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const QList<TShape*> shapes = Shapes();
    for (qsizetype i = 0; i < shapes.size(); ++i) {
      // Compares the objects behind the interfaces, so the answer matches child() for the same
      // list; a null child falls through to -1.
      if (child && child->object() == shapes[i]) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

 private:
  // Built anew at each call, so shapes added or destroyed since the last one cannot leave a stale
  // entry. Other children of the panel are skipped.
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
    // An accessible name given by the program wins over the caption.
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<const QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(type);
  }

  TRelations relations(QAccessible::Relation match) const override {
    TRelations result = QAccessibleWidget::relations(match);
    const QWidget* parent = widget()->parentWidget();
    // The walk over the siblings is needed only when the caller's mask asks for Labelled.
    if (!parent || !(match & QAccessible::Labelled)) {
      return result;
    }
    // The link is stored on the control, not on the label, so the label finds its controls by
    // asking its siblings. A control under another parent is not found here, even if it was given
    // this label.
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
  // A null result lets Qt go on to the next base class and in the end to its own interface. The
  // key alone settles this case; the Qt class names below also arrive for plain Qt objects, so
  // those branches test the real type first.
  if (key == u"TSpinEdit") {
    return new AccessibleSpinEdit(static_cast<TSpinEdit*>(object));
  }
  if (key == u"QScrollArea") {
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
}

void SetAccessibleName(QObject& control, const QString& name) {
  control.setProperty(NameProperty, name);
}

void SetAccessibleDescription(QObject& control, const QString& description) {
  control.setProperty(DescriptionProperty, description);
}

// The QPointer clears itself when the label is destroyed, so the control is left with no label
// rather than a dangling pointer.
void SetAccessibleLabel(QWidget& control, QWidget& label) {
  control.setProperty(LabelProperty, QVariant::fromValue(QPointer<QWidget>(&label)));
}

QWidget* AccessibleLabel(const QWidget& control) {
  // A control that was never given a label has no such property; the invalid variant converts to a
  // null QPointer, hence null.
  return control.property(LabelProperty).value<QPointer<QWidget>>().data();
}
