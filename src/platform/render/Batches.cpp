#include "platform/render/Batches.h"

#include <algorithm>

namespace vt {

namespace {

Batch::State stateOf(const Quad& quad, const Rect& visibleArea)
{
    Batch::State state{quad.bitmap, quad.repeats, quad.isSmooth, quad.isSilhouette || hasSoftEdges(quad)};
    state.isOpaque = !state.isShaped && quad.color.alpha >= 1 && (!quad.bitmap || quad.bitmap->isOpaque());

    const Rect& clip = quad.clip;
    if (visibleArea.x < clip.x || visibleArea.y < clip.y || visibleArea.right() > clip.right()
        || visibleArea.bottom() > clip.bottom())
        state.clip = clip;
    return state;
}

Batch& batchFor(std::vector<Batch>& batches, Batch::State state, const Rect& area)
{
    const auto overlaps = [&area](const Rect& other) { return !area.intersected(other).isEmpty(); };
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->state == state)
            return *batch;
        if (std::any_of(batch->areas.begin(), batch->areas.end(), overlaps))
            break;
    }
    batches.push_back({std::move(state)});
    return batches.back();
}

bool overlap(const Batch& one, const Batch& other)
{
    return std::any_of(one.areas.begin(), one.areas.end(), [&other](const Rect& area) {
        return std::any_of(other.areas.begin(), other.areas.end(),
                           [&area](const Rect& each) { return !area.intersected(each).isEmpty(); });
    });
}

/// Lets a batch go later, into the next one of its state, when it overlaps nothing that it passes. A quad only looks
/// back for a batch to join, so without this a figure that walks between props splits their batch in two.
void mergeForward(std::vector<Batch>& batches)
{
    for (std::size_t index = 0; index < batches.size(); ++index) {
        Batch& batch = batches[index];
        for (std::size_t later = index + 1; later < batches.size(); ++later) {
            Batch& next = batches[later];
            if (next.state == batch.state) {
                // Its quads came first, and go first still.
                next.quads.insert(next.quads.begin(), batch.quads.begin(), batch.quads.end());
                next.areas.insert(next.areas.begin(), batch.areas.begin(), batch.areas.end());
                batches.erase(batches.begin() + static_cast<std::ptrdiff_t>(index));
                --index;
                break;
            }
            if (overlap(batch, next))
                break;
        }
    }
}

} // namespace

bool hasSoftEdges(const Quad& quad)
{
    return quad.cornerRadius > 0 || quad.transform.b != 0 || quad.transform.c != 0;
}

std::vector<Batch> batchesOf(const DrawList& list)
{
    const Rect target{0, 0, static_cast<double>(list.width), static_cast<double>(list.height)};
    std::vector<Batch> batches;
    for (const Quad& quad : list.quads) {
        const Rect area = quad.transform.map(quad.rect).inflated(hasSoftEdges(quad) ? 1 : 0).intersected(target);
        Batch& batch = batchFor(batches, stateOf(quad, area), area);
        batch.quads.push_back(&quad);
        batch.areas.push_back(area);
    }
    mergeForward(batches);
    return batches;
}

} // namespace vt
