/*
 * Finds a compact page for a set of boxes by packing them at a series of widths with stb_rect_pack
 * and keeping the cheapest result. The cost weighs the area against a long, thin shape.
 */
#include "bake/common/Packing.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace vt::bake {

namespace {

constexpr int PACKING_GAP = 2;
constexpr int WIDTHS_TRIED = 32;

std::optional<Packing> packAtWidth(const std::vector<PixelBox>& boxes, int width, int sideLimit)
{
    std::vector<stbrp_rect> rects(boxes.size());
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        // Each box carries its gap on the right and below, while the page's left and top margins
        // come from shifting all places by one gap. A box of 10 by 10 packed at (0, 0) takes 12 by
        // 12, lies at (2, 2) and needs a page of 14 by 14.
        rects[index].w = boxes[index].width + PACKING_GAP;
        rects[index].h = boxes[index].height + PACKING_GAP;
    }
    stbrp_context context;
    // With at least as many nodes as the target is wide, the packer need not round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_init_target(&context, width - PACKING_GAP, sideLimit - PACKING_GAP, nodes.data(), width);
    if (!rects.empty() && !stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
        return std::nullopt;

    Packing packing{PACKING_GAP, PACKING_GAP, {}};
    // The packer sorts the rectangles for its work but restores their order, so places match the
    // given boxes.
    for (const stbrp_rect& rect : rects) {
        const PixelBox place{rect.x + PACKING_GAP, rect.y + PACKING_GAP, rect.w - PACKING_GAP, rect.h - PACKING_GAP};
        packing.places.push_back(place);
        packing.width = std::max(packing.width, place.x + rect.w);
        packing.height = std::max(packing.height, place.y + rect.h);
    }
    return packing;
}

/// The area, and a little more for a page that is far from square.
long costOf(const Packing& packing)
{
    const long longSide = std::max(packing.width, packing.height);
    // A page of 100 by 100 costs 10000 + 500; one of 200 by 50 has the same area but costs 10000 +
    // 2000.
    return static_cast<long>(packing.width) * packing.height + longSide * longSide / 20;
}

} // namespace

Packing packBoxes(const std::vector<PixelBox>& boxes, int sideLimit)
{
    std::optional<Packing> best;
    // A limit of 2048 tries 2048, 1984, 1920 and so on, in steps of 64. Widths that leave no room
    // beside the gap are not tried.
    for (int step = WIDTHS_TRIED; step > 0 && sideLimit * step / WIDTHS_TRIED > PACKING_GAP; --step) {
        auto packing = packAtWidth(boxes, sideLimit * step / WIDTHS_TRIED, sideLimit);
        // The strict comparison keeps the earlier result, from the wider attempt, when costs are
        // equal.
        if (packing && (!best || costOf(*packing) < costOf(*best)))
            best = std::move(packing);
    }
    if (!best)
        throw std::runtime_error("the pictures do not fit a page of " + std::to_string(sideLimit) + " pixels");
    return *best;
}

} // namespace vt::bake
