// Draws the field as it must look with the two circles at the given places and nothing else:
// a field freshly painted, for the end-to-end test to compare the screen with.
// Usage: ReferenceField LEFT1 TOP1 LEFT2 TOP2 IMAGE; Shape1 fuchsia, Shape2 blue.

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <iostream>

#include "PlainWindow.h"
#include "painting/TPanel.h"
#include "painting/TShape.h"

int main(int argc, char* argv[]) {
  if (argc != 6) {
    std::cerr << "usage: ReferenceField LEFT1 TOP1 LEFT2 TOP2 IMAGE\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const PlainWindow layout;
  const auto at = [&](TBounds box, int argument) {
    box.Left = std::atoi(argv[argument]);
    box.Top = std::atoi(argv[argument + 1]);
    return box;
  };
  TPanel field(nullptr, {{0, 0, layout.Field.Width, layout.Field.Height}, clAqua});
  const TShape shape1(&field, {at(layout.Shape1, 1), layout.Shape1Color});
  const TShape shape2(&field, {at(layout.Shape2, 3), layout.Shape2Color});
  return field.grab().toImage().convertToFormat(QImage::Format_RGB32).save(argv[5]) ? 0 : 1;
}
