/*
 * Builds a room's picture by painting over it in a fixed order, with no depth test. paintRoom sets
 * up a Studio and starts with the surroundings; then come flat floors, lighting, finish, walls and
 * at last the upright floor pieces, which therefore cover the walls. The functions share the
 * studio's easel, so moving a call changes what hides what.
 */
#include "bake/rooms/RoomPainter.h"

#include "bake/rooms/FloorPainter.h"
#include "bake/rooms/WallPainter.h"

#include <algorithm>

namespace vt::bake {

namespace {

void paintHorizon(Studio& studio)
{
    const Canvas& strip = studio.swatches.get(studio.style.horizon).picture;
    Canvas& canvas = studio.easel.canvas();
    for (int left = 0; left < canvas.width(); left += strip.width())
        canvas.draw(strip, {static_cast<double>(left), 0});
}

/// Paints either those of the elements that stand upright, from back to front, or those that lie flat, in their order.
void paintFloors(Studio& studio, std::vector<FloorData> floors, bool upright)
{
    // The list is taken by value, as it is thinned out and sorted here.
    std::erase_if(floors, [&](const FloorData& floor) {
        return (studio.style.floor(floor.linkage).fit == FloorStyle::Fit::Stand) != upright;
    });
    if (upright) {
        std::stable_sort(floors.begin(), floors.end(),
                         [](const FloorData& a, const FloorData& b) { return a.area.bottom() < b.area.bottom(); });
    }
    for (const FloorData& floor : floors)
        paintFloor(studio, floor);
}

void paintSurroundings(Studio& studio)
{
    paintFloors(studio, studio.style.outside, false);
    paintHorizon(studio);
    paintFloors(studio, studio.style.outside, true);
    // Dims everything painted so far. The lights come after it to keep their full brightness, and
    // so does the whole room.
    studio.easel.canvas().fill(studio.style.dusk);
    for (const FloorData& light : studio.style.outsideLights)
        paintFloor(studio, light);
}

void paintLighting(Studio& studio)
{
    std::vector<Rect> rooms;
    Rect bounds;
    for (const FloorData& floor : studio.level.floors) {
        if (floor.linkage == "Room") {
            rooms.push_back(floor.area);
            bounds = bounds.united(floor.area);
        }
    }
    // One swatch spans the box round all rooms, so the light runs on from room to room instead of
    // starting afresh in each. Without a "Room" floor nothing is painted.
    if (!bounds.isEmpty())
        studio.easel.cover(rooms, 0, studio.swatches.get(studio.style.lighting), bounds);
}

} // namespace

Easel paintRoom(Task& task, const LevelData& level)
{
    Studio studio{level, RoomStyle::load(task, level), Swatches(task), Easel(level)};
    paintSurroundings(studio);
    paintFloors(studio, level.floors, false);
    paintLighting(studio);
    paintFloor(studio, {"Finish", level.endArea, {}});
    WallPainter(studio).paint();
    paintFloors(studio, level.floors, true);
    // The easel is a member of a local, which a plain return would copy rather than move.
    return std::move(studio.easel);
}

} // namespace vt::bake
