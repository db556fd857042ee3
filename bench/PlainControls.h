#pragma once

// The program's controls as a developer would write them in plain Qt, without our component
// layer: QPushButton, QScrollBar, QSpinBox and QLabel with the program's texts, fonts and
// geometry, on a window of the program's outer size and place. The references that measure
// start-up and run-time memory share them, so that both compare like with like.

#include <QWidget>

void PlaceLikeTheProgram(QWidget& window);
void AddCaption(QWidget& window);   // the first label alone
void AddControls(QWidget& window);  // every control but the field
void FillBackground(QWidget& widget, const QColor& colour);
