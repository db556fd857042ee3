/*
 * GoogleTest finds these overloads by argument-dependent lookup, so they stand in the global
 * namespace beside the types they print. Include them wherever such values are compared; otherwise
 * a failure may show raw bytes.
 */
#pragma once

// Readable GoogleTest messages for the values the tests compare.

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QString>
#include <ostream>

#include "TBounds.h"

// name() gives #rrggbb without alpha, so colours that differ only in alpha print alike.
inline void PrintTo(const QColor& color, std::ostream* out) {
  *out << color.name().toStdString();
}
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QSize& size, std::ostream* out) {
  *out << size.width() << 'x' << size.height();
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
  *out << point.x() << ',' << point.y();
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}
// An empty region prints {}, a single rectangle {0,0 10x5;}.
inline void PrintTo(const QRegion& region, std::ostream* out) {
  *out << '{';
  for (const QRect& rect : region) {
    PrintTo(rect, out);
    *out << ';';
  }
  *out << '}';
}
inline void PrintTo(const TBounds& b, std::ostream* out) {
  *out << b.Left << ',' << b.Top << ' ' << b.Width << 'x' << b.Height;
}
