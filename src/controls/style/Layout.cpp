/*
 * Turns reference coordinates into pixels and centres nodes by halving the space left over.
 */
#include "controls/style/Layout.h"

#include "core/ui/AppMetrics.h"
#include "platform/base/Numbers.h"

namespace vt::Layout {

void place(Node& node, double x, double y)
{
    node.setPosition(AppMetrics::scaled(x), AppMetrics::scaled(y));
}

void centreAcross(Node& node, double width)
{
    // `width` is in pixels already and is not scaled again. A width of 0 centres the node on its
    // parent's x 0, as MobileCTA does with its title.
    node.setX(halve(width - node.width()));
}

void centreDown(Node& node, double height)
{
    node.setY(halve(height - node.height()));
}

void placeCentred(Node& node, double width, double y)
{
    centreAcross(node, width);
    node.setY(AppMetrics::scaled(y));
}

Rect scaledRect(const Rect& rect)
{
    const auto pixels = [](double length) -> double { return AppMetrics::scaled(length); };
    return {pixels(rect.x), pixels(rect.y), pixels(rect.width), pixels(rect.height)};
}

} // namespace vt::Layout
