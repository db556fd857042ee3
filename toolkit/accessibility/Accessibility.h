#pragma once

// What screen readers and other assistive technology see of the component layer's controls.
// Qt describes its own widgets; this adds what the classic controls tell that Qt's do not: a
// form is a window, a spin edit is a spin button with its value and range, a scroll bar keeps a
// value set within its range, a panel is a graphic holding its windowless shapes, each shape a
// graphic with its place on the screen and its colour, and one label may label several
// controls. The names themselves are the program's to give (AccessibleProperties.h).

// Makes the component layer's controls known to Qt's accessibility; once, after the application
// object is made and before any window is.
void InstallAccessibleInterfaces();
