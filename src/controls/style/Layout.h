#pragma once

#include "platform/display/Node.h"

namespace vt::Layout {

// Placing things on whole pixels.

/// Puts the node at a point of the reference layout.
void place(Node& node, double x, double y);

/// Centre the node in so many pixels from its parent's origin.
void centreAcross(Node& node, double width);
void centreDown(Node& node, double height);

/// Centres the node across `width` pixels, with its top at a height of the reference layout.
void placeCentred(Node& node, double width, double y);

/// A rectangle of the reference layout in whole pixels.
Rect scaledRect(const Rect& rect);

} // namespace vt::Layout
