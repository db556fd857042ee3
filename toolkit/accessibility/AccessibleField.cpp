/*
 * Lists a panel's shapes as its accessible children. The list is rebuilt from the widget's
 * children on each call, so counts and indexes follow shapes as they come and go.
 */
#include "accessibility/AccessibleField.h"

AccessibleField::AccessibleField(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Graphic) {}

int AccessibleField::childCount() const {
  return static_cast<int>(Shapes().size());
}

QAccessibleInterface* AccessibleField::child(int index) const {
  const QList<TShape*> shapes = Shapes();
  return index >= 0 && index < shapes.size() ? QAccessible::queryAccessibleInterface(shapes[index])
                                             : nullptr;
}

int AccessibleField::indexOfChild(const QAccessibleInterface* child) const {
  const QList<TShape*> shapes = Shapes();
  for (qsizetype i = 0; i < shapes.size(); ++i) {
    // Compared by object, not by interface pointer; a null child matches nothing and gives -1.
    if (child && child->object() == shapes[i]) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QList<TShape*> AccessibleField::Shapes() const {
  QList<TShape*> shapes;
  for (QObject* child : widget()->children()) {
    // Children that are not shapes take no index.
    if (auto* shape = dynamic_cast<TShape*>(child)) {
      shapes.append(shape);
    }
  }
  return shapes;
}
