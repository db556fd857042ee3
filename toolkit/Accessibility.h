#pragma once

// What screen readers and other assistive technology see of the component layer's controls.
// Qt describes its own widgets; this adds what the classic controls tell that Qt's do not: a
// form is a window, a spin edit is a spin button with its value and range, a panel is a graphic
// holding its windowless shapes, each shape a graphic with its place on the screen, and one label
// may label several controls. The names themselves are the program's to give.

#include <QString>

class QObject;
class QWidget;

// Makes the component layer's controls known to Qt's accessibility; once, after the application
// object is made and before any window is.
void InstallAccessibleInterfaces();

// What assistive technology calls a control, and what more it says of it; for windowless
// controls too, which have no widget to carry them.
void SetAccessibleName(QObject& control, const QString& name);
void SetAccessibleDescription(QObject& control, const QString& description);

// Makes label the label of control, as assistive technology reports it; unlike a buddy, one
// label may be the label of several controls.
void SetAccessibleLabel(QWidget& control, QWidget& label);

// The label given to control, or null.
QWidget* AccessibleLabel(const QWidget& control);
