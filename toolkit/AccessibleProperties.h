#pragma once

// What assistive technology calls a control and what more it says of it, kept on the control
// itself, so that the accessible interfaces Qt makes and drops at will always find them; for
// windowless controls too, which have no widget to carry them.

#include <QString>

class QObject;
class QWidget;

// A change of either is announced to assistive technology.
void SetAccessibleName(QObject& control, const QString& name);
void SetAccessibleDescription(QObject& control, const QString& description);
QString AccessibleName(const QObject& control);
QString AccessibleDescription(const QObject& control);

// Makes label the label of control, as assistive technology reports it; unlike a buddy, one
// label may be the label of several controls.
void SetAccessibleLabel(QWidget& control, QWidget& label);

// The label given to control, or null.
QWidget* AccessibleLabel(const QWidget& control);
