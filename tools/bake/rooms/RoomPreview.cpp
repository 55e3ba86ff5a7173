/*
 * Composes a still of the level from the baked background, the row houses and the drawings of its
 * actors. previewRoom shifts the context so that the game's screen coordinates from Projection can
 * be used as they are, with a strip of sky added on top. actorsFromBackToFront gathers heroine,
 * pickups and visible props as Actors sorted by y, and each is then drawn with its foot on its
 * projected place.
 */
#include "bake/rooms/RoomPreview.h"

#include "bake/common/Plan.h"
#include "bake/common/Svg.h"
#include "game/level/Projection.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace vt::bake {

namespace {

constexpr int SKY_SHOWN = 100;
constexpr Point HEROINE_OFFSET{0, 24};

struct Actor {
    Svg drawing;
    Point anchor;
    Point offset;
    bool isFlipped = false;
};

Svg figure(Task& task, const std::string& sheet, const std::string& action)
{
    // "GuardSpritesheet" with "walk_side" becomes "guard/walk_side/0".
    const std::string address = toLower(replaceFirst(sheet, "Spritesheet", "")) + "/" + action + "/0";
    return Svg::parse(task, task.plan().svgSchemes().at("cast")(task, address), address);
}

Svg stillProp(Task& task, const std::string& linkage)
{
    // The first folder that holds the file wins, so a linkage should have its drawing in one venue
    // only.
    for (const Path& venue : foldersIn("art/props")) {
        if (const Path file = venue / (linkage + ".svg"); std::filesystem::exists(file))
            return Svg::load(task, file);
    }
    throw DataError("no drawing in art/props is named \"" + linkage + "\"");
}

Actor actorOf(Task& task, const PropData& prop)
{
    if (!prop.kind.isAnimated())
        return {stillProp(task, prop.linkage), prop.anchor, prop.imageOffset, prop.isFlipped};
    const AnimationOffsets& animations = prop.kind.animations;
    const auto named = animations.find(prop.isPatrol() ? "walk_side" : prop.action);
    // An action without an animation falls back to the first one in the table. The offset belongs
    // to the animation, whereas a still prop brings its own.
    const auto& [action, offset] = named == animations.end() ? *animations.begin() : *named;
    return {figure(task, prop.linkage, action), prop.anchor, offset, prop.isFlipped};
}

std::vector<Actor> actorsFromBackToFront(Task& task, const LevelData& level)
{
    std::vector<Actor> actors{{figure(task, "Orla", "idle_front"), level.start, HEROINE_OFFSET}};
    for (const PickupData& pickup : level.pickups)
        actors.push_back({Svg::load(task, "art/pickups/" + pickup.linkage + ".svg"), pickup.anchor, {}});
    for (const PropData& prop : level.props) {
        if (prop.isVisible)
            actors.push_back(actorOf(task, prop));
    }
    // Stable, so at equal depth the heroine, who is first in the list, is covered by pickups, and
    // those by props.
    std::stable_sort(actors.begin(), actors.end(),
                     [](const Actor& a, const Actor& b) { return a.anchor.y < b.anchor.y; });
    return actors;
}

} // namespace

Canvas previewRoom(Task& task, const LevelData& level, const Canvas& background, const Canvas& rowHouses)
{
    const Projection projection(level, 960, background.height(), 1);
    Canvas preview(background.width(), background.height() + SKY_SHOWN);
    cairo_t* context = preview.context();
    // Brings the background's origin to the left edge, SKY_SHOWN below the top: an origin of (-40,
    // 30) gives a shift of (40, 70).
    cairo_translate(context, -projection.backgroundOrigin().x, SKY_SHOWN - projection.backgroundOrigin().y);

    preview.draw(background, projection.backgroundOrigin());
    // The projection gives the houses' bottom edge, so their height is taken off.
    const Point housesTop = projection.rowHousesOrigin() - Point{0, static_cast<double>(rowHouses.height())};
    preview.draw(rowHouses, housesTop);
    // The second copy overlaps the first by 2 pixels, which leaves no gap between them.
    preview.draw(rowHouses, housesTop + Point{rowHouses.width() - 2.0, 0});

    for (const Actor& actor : actorsFromBackToFront(task, level)) {
        const SavedState saved(preview);
        const Point foot = projection.position2Dto3D(actor.anchor);
        const double scale = projection.actorScaleAt(actor.anchor.y);
        cairo_translate(context, foot.x, foot.y);
        // A negative width scale mirrors the actor about its foot, and its offset with it, since
        // that is applied inside the scaled space.
        cairo_scale(context, actor.isFlipped ? -scale : scale, scale);
        const Svg& drawing = actor.drawing;
        drawing.draw(
            preview,
            Rect{-drawing.width() / 2, -drawing.height(), drawing.width(), drawing.height()}.translated(actor.offset));
    }
    return preview;
}

} // namespace vt::bake
