#include "platform/render/QuadVertex.h"

#include <algorithm>

namespace vt {

namespace {

constexpr std::array<Point, QuadVertex::PER_QUAD> QUAD_CORNERS{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr std::array<std::uint32_t, QuadVertex::INDICES_PER_QUAD> TRIANGLES{0, 1, 2, 2, 1, 3};

std::array<float, 4> attribute(double x, double y, double z, double w)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

void appendQuad(std::vector<QuadVertex>& vertices, const Quad& quad, int picture, const Matrix& toClipSpace)
{
    const Matrix& transform = quad.transform;
    const Point scale{Point{transform.a, transform.b}.length(), Point{transform.c, transform.d}.length()};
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

    for (const Point corner : QUAD_CORNERS) {
        const Point point{drawn.x + corner.x * drawn.width, drawn.y + corner.y * drawn.height};
        const Point place = toClipSpace.map(transform.map(point));
        const Point texel = quad.mapping.map(point);
        const Point fromCentre = point - quad.rect.centre();
        vertices.push_back({attribute(place.x, place.y, texel.x, texel.y),
                            attribute(fromCentre.x * scale.x, fromCentre.y * scale.y, half.x, half.y), radius, color,
                            marks});
    }
}

} // namespace

std::vector<QuadVertex> verticesOf(const std::vector<Batch>& batches, const DrawList& list)
{
    const Matrix toClipSpace{2.0 / list.width, 0, 0, -2.0 / list.height, -1, 1};
    std::vector<QuadVertex> vertices;
    vertices.reserve(list.quads.size() * QuadVertex::PER_QUAD);
    for (const Batch& batch : batches) {
        for (const Batch::Item& item : batch.items)
            appendQuad(vertices, *item.quad, item.picture, toClipSpace);
    }
    return vertices;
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
