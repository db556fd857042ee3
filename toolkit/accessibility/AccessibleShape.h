#pragma once

#include <QAccessibleObject>
#include <QRect>
#include <optional>

#include "TColor.h"

class QWidget;
class TShape;

// A windowless shape as assistive technology sees it: a graphic where its box meets its panel,
// described by the name of its fill colour unless it is given a description of its own. The
// shape announces a change of its colour.
class AccessibleShape : public QAccessibleObject {
 public:
  explicit AccessibleShape(TShape* shape);

  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QString text(QAccessible::Text type) const override;
  QAccessible::State state() const override;
  QRect rect() const override;

 private:
  const TShape& Shape() const;
  QWidget& Panel() const;
  std::optional<QRect> Visible() const;
};

// The name of one of the classic named colours in the user's language; empty for any other.
QString ColourName(TColor color);
