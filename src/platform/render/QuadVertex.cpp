#include "platform/render/QuadVertex.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

constexpr std::array<Point, QuadVertex::PER_QUAD> QUAD_CORNERS{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr std::array<std::uint32_t, QuadVertex::INDICES_PER_QUAD> TRIANGLES{0, 1, 2, 2, 1, 3};

std::array<float, 4> attribute(double x, double y, double z, double w)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

/// Writes the quad's four corners from `out` on. Every corner is the first one plus a share of each side, so the maps
/// are worked out once for the quad rather than once for each corner.
QuadVertex* appendQuad(QuadVertex* out, const Quad& quad, int picture, const Matrix& toClipSpace)
{
    const Matrix& transform = quad.transform;
    const Point scale{std::sqrt(transform.a * transform.a + transform.b * transform.b),
                      std::sqrt(transform.c * transform.c + transform.d * transform.d)};
    const double leastScale = std::min(scale.x, scale.y);

    // A soft edge fades out in a rim of one pixel round the box; a hard one is told of a box that it never reaches.
    const bool isSoft = hasSoftEdges(quad);
    const Rect drawn = quad.rect.inflated(isSoft ? 1 / leastScale : 0);
    const double beyond = isSoft ? 0 : 1;
    const Point half{quad.rect.width * scale.x / 2 + beyond, quad.rect.height * scale.y / 2 + beyond};

    const double alpha = std::min(quad.color.alpha, 1.0);
    const auto color = attribute(quad.color.red * alpha, quad.color.green * alpha, quad.color.blue * alpha, alpha);
    const auto radius = static_cast<float>(quad.cornerRadius * leastScale);
    const std::array<std::uint8_t, 2> marks{static_cast<std::uint8_t>(quad.isSilhouette ? 1 : 0),
                                            static_cast<std::uint8_t>(picture)};

    const Matrix toPlace = transform.then(toClipSpace);
    const Matrix& toTexel = quad.mapping;
    const Point origin = drawn.topLeft();
    const Point place = toPlace.map(origin);
    const Point texel = toTexel.map(origin);
    const Point fromCentre = origin - quad.rect.centre();
    for (const Point corner : QUAD_CORNERS) {
        // How far the corner lies from the first one, along the box's sides.
        const double across = corner.x * drawn.width;
        const double down = corner.y * drawn.height;
        const Point cornerPlace{place.x + toPlace.a * across + toPlace.c * down,
                                place.y + toPlace.b * across + toPlace.d * down};
        const Point cornerTexel{texel.x + toTexel.a * across + toTexel.c * down,
                                texel.y + toTexel.b * across + toTexel.d * down};
        *out++ = {attribute(cornerPlace.x, cornerPlace.y, cornerTexel.x, cornerTexel.y),
                  attribute((fromCentre.x + across) * scale.x, (fromCentre.y + down) * scale.y, half.x, half.y), radius,
                  color, marks};
    }
    return out;
}

} // namespace

void verticesOf(const std::vector<Batch>& batches, const DrawList& list, std::vector<QuadVertex>& vertices)
{
    const Matrix toClipSpace{2.0 / list.width, 0, 0, -2.0 / list.height, -1, 1};
    std::size_t quads = 0;
    for (const Batch& batch : batches)
        quads += batch.items.size();
    vertices.resize(quads * QuadVertex::PER_QUAD);
    QuadVertex* out = vertices.data();
    for (const Batch& batch : batches) {
        for (const Batch::Item& item : batch.items)
            out = appendQuad(out, *item.quad, item.picture, toClipSpace);
    }
}

std::vector<std::uint32_t> triangleCorners(std::size_t quads)
{
    std::vector<std::uint32_t> indices;
    indices.reserve(quads * QuadVertex::INDICES_PER_QUAD);
    for (std::size_t quad = 0; quad < quads; ++quad) {
        for (const std::uint32_t corner : TRIANGLES)
            indices.push_back(static_cast<std::uint32_t>(quad * QuadVertex::PER_QUAD + corner));
    }
    return indices;
}

} // namespace vt
