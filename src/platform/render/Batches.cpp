#include "platform/render/Batches.h"

#include <algorithm>

namespace vt {

namespace {

/// The share of the target above which a quad is large.
constexpr double LARGE_SHARE = 1.0 / 8;

Batch::State stateOf(const Quad& quad, const Rect& visibleArea, const Rect& target)
{
    Batch::State state;
    state.isOpaque =
        !quad.isSilhouette && !hasSoftEdges(quad) && quad.color.alpha >= 1 && (!quad.bitmap || quad.bitmap->isOpaque());
    state.isLarge = visibleArea.width * visibleArea.height > target.width * target.height * LARGE_SHARE;

    const Rect& clip = quad.clip;
    if (visibleArea.x < clip.x || visibleArea.y < clip.y || visibleArea.right() > clip.right()
        || visibleArea.bottom() > clip.bottom())
        state.clip = clip;
    return state;
}

/// Where a batch of those pictures holds the picture, or where it would go; none when it cannot take it.
std::optional<int> placeFor(const Batch::Pictures& pictures, bool holdsOnlyOne, const Batch::Picture& picture)
{
    const auto same = std::find_if(pictures.begin(), pictures.end(),
                                   [&picture](const Batch::Picture& each) { return each.isOf(picture.bitmap->get()); });
    if (same != pictures.end())
        return *same == picture ? std::optional(static_cast<int>(same - pictures.begin())) : std::nullopt;
    if (pictures.size() >= (holdsOnlyOne ? 1U : Batch::MOST_PICTURES))
        return std::nullopt;
    return static_cast<int>(pictures.size());
}

int placeIn(Batch& batch, const Batch::Picture& picture, int place)
{
    if (place == static_cast<int>(batch.pictures.size()))
        batch.pictures.push_back(picture);
    return place;
}

bool overlap(const Batch& one, const Batch& other)
{
    return one.bounds.overlaps(other.bounds)
           && std::any_of(one.items.begin(), one.items.end(),
                          [&other](const Batch::Item& item) { return other.overlaps(item.area); });
}

/// Where the later batch would hold each of the earlier one's pictures; none if it cannot take them all.
std::optional<std::array<int, Batch::MOST_PICTURES>> placesFor(const Batch& later, const Batch& earlier)
{
    Batch::Pictures pictures = later.pictures;
    std::array<int, Batch::MOST_PICTURES> places{};
    for (std::size_t place = 0; place < earlier.pictures.size(); ++place) {
        const auto found = placeFor(pictures, later.state.holdsOnePicture(), earlier.pictures[place]);
        if (!found)
            return std::nullopt;
        places.at(place) = *found;
        if (*found == static_cast<int>(pictures.size()))
            pictures.push_back(earlier.pictures[place]);
    }
    return places;
}

} // namespace

bool Batch::overlaps(const Rect& area) const
{
    return area.overlaps(bounds)
           && std::any_of(items.begin(), items.end(), [&area](const Item& item) { return area.overlaps(item.area); });
}

bool hasSoftEdges(const Quad& quad)
{
    return quad.cornerRadius > 0 || quad.transform.b != 0 || quad.transform.c != 0;
}

void FrameBatches::build(const DrawList& list)
{
    const Rect target{0, 0, static_cast<double>(list.width), static_cast<double>(list.height)};
    clear();
    for (const Quad& quad : list.quads) {
        const Rect area = quad.transform.map(quad.rect).inflated(hasSoftEdges(quad) ? 1 : 0).intersected(target);
        add(stateOf(quad, area, target), {&quad.bitmap, quad.repeats, quad.isSmooth}, quad, area);
    }
    mergeForward();
}

void FrameBatches::clear()
{
    while (!_batches.empty())
        drop(_batches.size() - 1);
}

void FrameBatches::add(const Batch::State& state, const Batch::Picture& picture, const Quad& quad, const Rect& area)
{
    std::vector<Batch>& batches = _batches;
    auto joined = batches.rend();
    std::optional<int> place;
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->state == state && (place = placeFor(batch->pictures, state.holdsOnePicture(), picture))) {
            joined = batch;
            break;
        }
        if (batch->overlaps(area))
            break;
    }
    if (joined == batches.rend()) {
        batches.push_back({state});
        if (!_spareItems.empty()) {
            batches.back().items = std::move(_spareItems.back());
            _spareItems.pop_back();
        }
        joined = batches.rbegin();
        place = 0;
    }
    joined->items.push_back({&quad, placeIn(*joined, picture, *place), area});
    joined->bounds = joined->bounds.united(area);
}

/// Lets a batch go later, into the next one of its state that can take its pictures, when it overlaps nothing that it
/// passes. A quad only looks back for a batch to join, so without this a figure that walks between clipped or opaque
/// props splits their batch in two.
void FrameBatches::mergeForward()
{
    std::vector<Batch>& batches = _batches;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        Batch& batch = batches[index];
        for (std::size_t later = index + 1; later < batches.size(); ++later) {
            Batch& next = batches[later];
            const auto places = next.state == batch.state ? placesFor(next, batch) : std::nullopt;
            if (places) {
                // In the order in which the places were found, so that each new one lands where it was given.
                for (std::size_t place = 0; place < batch.pictures.size(); ++place)
                    placeIn(next, batch.pictures[place], places->at(place));
                for (Batch::Item& item : batch.items)
                    item.picture = places->at(item.picture);
                // Its quads came first, and go first still.
                next.items.insert(next.items.begin(), batch.items.begin(), batch.items.end());
                next.bounds = next.bounds.united(batch.bounds);
                drop(index);
                --index;
                break;
            }
            if (overlap(batch, next))
                break;
        }
    }
}

void FrameBatches::drop(std::size_t index)
{
    std::vector<Batch::Item>& items = _batches[index].items;
    items.clear();
    _spareItems.push_back(std::move(items));
    _batches.erase(_batches.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace vt
