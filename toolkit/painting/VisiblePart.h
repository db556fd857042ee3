#pragma once

#include <QRect>
#include <QSize>
#include <optional>

#include "TBounds.h"

// The part of a box that lies within an area of the given size, computed without overflow for any
// 32-bit box; nothing when they do not meet.
std::optional<QRect> VisiblePart(const TBounds& box, const QSize& area);
