#pragma once

#include "platform/render/Batches.h"

#include <array>
#include <span>

namespace vt {

/// What the shaders know of a quad. The vertex shader reads it from an array of uniforms by the quad's number, and
/// works out each corner from it. A browser sends uniforms along with the draw calls, and costs less that way than
/// when it fills a buffer each frame.
struct QuadData {
    /// How many vectors of four floats make one.
    static constexpr int VECTORS = 6;
    /// Two triangles over the quad's corners.
    static constexpr int CORNERS_DRAWN = 6;

    /// The first corner: x and y from -1 to 1, and its place in the bitmap.
    std::array<float, 4> origin;
    /// How far the corner along the top and the one down the side lie from the first, in the same terms.
    std::array<float, 4> across;
    std::array<float, 4> down;
    /// In pixels: half the width and height of what is drawn, and half those of the box that the outline follows.
    std::array<float, 4> box;
    /// Premultiplied, and brighter than white where the node is brightened.
    std::array<float, 4> color;
    /// The corner radius in pixels, 1 for a silhouette, and the place of its picture in its batch.
    std::array<float, 4> style;
};
static_assert(sizeof(QuadData) == QuadData::VECTORS * 4 * sizeof(float));

/// Writes what the shaders know of each of the items to `out`, in their order, for a target of that size.
void quadDataOf(std::span<const Batch::Item> items, int targetWidth, int targetHeight, QuadData* out);

} // namespace vt
