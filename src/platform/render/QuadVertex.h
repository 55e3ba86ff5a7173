#pragma once

#include "platform/render/Batches.h"

#include <array>
#include <cstdint>

namespace vt {

/// What the shaders know of a quad's corner. Every frame sends each of these to the graphics driver, so it is kept
/// small.
struct QuadVertex {
    static constexpr int PER_QUAD = 4;
    /// Two triangles over a quad's corners.
    static constexpr int INDICES_PER_QUAD = 6;

    /// x and y from -1 to 1, and the place in the bitmap.
    std::array<float, 4> place;
    /// In pixels: x and y from the box's centre, and half the box's width and height.
    std::array<float, 4> box;
    /// The corner radius in pixels.
    float radius;
    /// Premultiplied, and brighter than white where the node is brightened.
    std::array<float, 4> color;
    /// 1 for a silhouette, and the place of its picture in its batch.
    std::array<std::uint8_t, 2> marks;
};

/// The corners of each quad of the batches, in their order, in place of what `vertices` held. The vector is kept from
/// frame to frame, so that its memory is not made anew each time.
void verticesOf(const std::vector<Batch>& batches, const DrawList& list, std::vector<QuadVertex>& vertices);

/// The indices of the corners that make the two triangles of each of so many quads.
std::vector<std::uint32_t> triangleCorners(std::size_t quads);

} // namespace vt
