#include "platform/display/NineSlice.h"

#include <algorithm>
#include <array>

namespace vt {

namespace {

/// A column or a row of slices.
struct SliceBand {
    double sourceStart;
    double sourceSize;
    double targetStart;
    double targetSize;
};

std::array<SliceBand, 3> sliceBands(double sourceSize, double innerStart, double innerEnd, double targetSize)
{
    const double first = innerStart + 1;
    const double last = sourceSize - std::max(innerEnd - 1, first);
    return {{
        {0, first, 0, first},
        {first, sourceSize - first - last, first, targetSize - first - last},
        {sourceSize - last, last, targetSize - last, last},
    }};
}

} // namespace

void drawNineSlice(Graphics& graphics, const BitmapPtr& bitmap, double width, double height, const Rect& inner,
                   bool isSmooth, Point origin)
{
    if (!bitmap)
        return;

    for (const SliceBand& row : sliceBands(bitmap->height(), inner.y, inner.bottom(), height)) {
        for (const SliceBand& column : sliceBands(bitmap->width(), inner.x, inner.right(), width)) {
            // An inner rectangle of two pixels or less leaves no middle; a sliver at the cut stands in for it.
            constexpr double SLIVER = 1.0 / 64;
            const Rect source{column.sourceStart, row.sourceStart, std::max(column.sourceSize, SLIVER),
                              std::max(row.sourceSize, SLIVER)};
            const Rect target =
                Rect{column.targetStart, row.targetStart, column.targetSize, row.targetSize}.translated(origin);
            graphics.drawRect(target, Fill::stretched(bitmap, source, target, isSmooth));
        }
    }
}

} // namespace vt
