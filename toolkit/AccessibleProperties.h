#pragma once

// What assistive technology calls a control and what more it says of it, kept on the control
// itself, so that the accessible interfaces Qt makes and drops at will always find them; for
// windowless controls too, which have no widget to carry them.

#include <QString>
#include <optional>

#include "Translations.h"

class QObject;
class QWidget;

// A change of either is announced to assistive technology.
void SetAccessibleName(QObject& control, const QString& name);
void SetAccessibleDescription(QObject& control, const QString& description);
QString AccessibleName(const QObject& control);
QString AccessibleDescription(const QObject& control);

// The least and the greatest value a control holds, as a description may tell them.
struct TRange {
  int Min = 0;
  int Max = 0;
};

// Sets both, in the user's language; a description of a control with a range may tell it, with
// %1 for its Min and %2 for its Max.
void SetAccessibleTexts(QObject& control, TText name, TText description,
                        std::optional<TRange> range);

// Makes label the label of control, as assistive technology reports it; unlike a buddy, one
// label may be the label of several controls.
void SetAccessibleLabel(QWidget& control, QWidget& label);

// The label given to control, or null.
QWidget* AccessibleLabel(const QWidget& control);
