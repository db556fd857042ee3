#pragma once

// What assistive technology sees of a form: a window named by its caption, holding what it shows.
// The form is a scroll area, whose scroll bars stay among its children while they are hidden;
// Qt's interface for a plain widget lists hidden children too, and a screen reader would read
// out two nameless bars that are not on the screen.

#include <QAccessibleWidget>
#include <QWidget>

#include "controls/TForm.h"

class AccessibleForm : public QAccessibleWidget {
 public:
  explicit AccessibleForm(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(Shown().size()); }

  QAccessibleInterface* child(int index) const override {
    const QWidgetList shown = Shown();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index])
                                              : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // The child widgets not hidden, in Qt's order; a form not yet shown still holds its controls.
  QWidgetList Shown() const {
    QWidgetList shown;
    for (QObject* child : widget()->children()) {
      if (auto* part = qobject_cast<QWidget*>(child);
          part && !part->isWindow() && !part->isHidden()) {
        shown.append(part);
      }
    }
    return shown;
  }
};
