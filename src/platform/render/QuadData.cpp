/*
 * Packs each quad into six vectors from which its corners can be worked out. The maps are affine,
 * so one mapped corner and two mapped sides give the rest by addition. Sizes are measured in
 * target pixels, by the lengths of the transform's two axes.
 */
#include "platform/render/QuadData.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

std::array<float, 4> vector(double x, double y, double z, double w)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

QuadData dataOf(const Quad& quad, int picture, const Matrix& toClipSpace)
{
    const Matrix& transform = quad.transform;
    const Point scale{std::sqrt(transform.a * transform.a + transform.b * transform.b),
                      std::sqrt(transform.c * transform.c + transform.d * transform.d)};
    // The smaller scale makes the rim at least one pixel on both axes: at scales 2 and 4 it is 0.5
    // units, so 1 pixel across and 2 down.
    const double leastScale = std::min(scale.x, scale.y);

    // A soft edge fades out in a rim of one pixel round the box; a hard one is told of a box that it never reaches.
    const bool isSoft = hasSoftEdges(quad);
    const Rect drawn = quad.rect.inflated(isSoft ? 1 / leastScale : 0);
    // For a rect 100 wide at scale 1, the half widths drawn and outlined are 51 and 50 when soft,
    // 50 and 51 when hard.
    const double beyond = isSoft ? 0 : 1;

    // Only alpha is capped; the colours may pass 1.
    const double alpha = std::min(quad.color.alpha, 1.0);
    const Matrix toPlace = transform.then(toClipSpace);
    const Matrix& toTexel = quad.mapping;
    const Point origin = drawn.topLeft();
    const Point place = toPlace.map(origin);
    const Point texel = toTexel.map(origin);
    const double across = drawn.width;
    const double down = drawn.height;
    return {
        .origin = vector(place.x, place.y, texel.x, texel.y),
        .across = vector(toPlace.a * across, toPlace.b * across, toTexel.a * across, toTexel.b * across),
        .down = vector(toPlace.c * down, toPlace.d * down, toTexel.c * down, toTexel.d * down),
        .box = vector(drawn.width * scale.x / 2, drawn.height * scale.y / 2, quad.rect.width * scale.x / 2 + beyond,
                      quad.rect.height * scale.y / 2 + beyond),
        .color = vector(quad.color.red * alpha, quad.color.green * alpha, quad.color.blue * alpha, alpha),
        .style = vector(quad.cornerRadius * leastScale, quad.isSilhouette ? 1 : 0, picture, 0),
    };
}

} // namespace

void quadDataOf(std::span<const Batch::Item> items, int targetWidth, int targetHeight, QuadData* out)
{
    // Turns y over, since the list counts down from the top: on 800 by 600, (0, 0) goes to (-1, 1)
    // and (800, 600) to (1, -1).
    const Matrix toClipSpace{2.0 / targetWidth, 0, 0, -2.0 / targetHeight, -1, 1};
    // The caller must leave room at `out` for one entry per item.
    for (const Batch::Item& item : items)
        *out++ = dataOf(*item.quad, item.picture, toClipSpace);
}

} // namespace vt
