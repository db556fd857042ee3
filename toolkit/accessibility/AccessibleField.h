#pragma once

#include <QAccessibleWidget>

#include "painting/TPanel.h"
#include "painting/TShape.h"

// A panel: a graphic whose children are the shapes drawn on it, in creation order.
class AccessibleField : public QAccessibleWidget {
 public:
  explicit AccessibleField(TPanel* panel);
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QList<TShape*> Shapes() const;
};
