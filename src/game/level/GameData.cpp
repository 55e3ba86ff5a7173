/*
 * Builds the records of the stages from the parsed XML tree, together with lookup tables of names
 * by linkage. The constructor reads each level inside its own try block and stores either the
 * finished record or the text of the error, so a level's index is its position in the file whether
 * or not it could be read. level() later hands out the record or throws the stored text. Props
 * draw on two places, their own element and the entry in props_data that shares their linkage,
 * which is why the root is passed down to them.
 */
#include "game/level/GameData.h"

#include "game/level/ElementReader.h"

namespace vt {

namespace {

/// Far beyond any real stage, and small enough for the collision bitmaps.
constexpr int LONGEST_LEVEL_SIDE = 8192;

AnimationOffsets readAnimationOffsets(const Xml& owner)
{
    AnimationOffsets offsets;
    // If an id occurs twice, emplace() keeps the first offset.
    for (const Xml* animation : owner.descendants("animation"))
        offsets.emplace(animation->attribute("id"), ElementReader(*animation).point("offset"));
    return offsets;
}

PropKind readPropKind(const ElementReader& prop, const Xml& root)
{
    std::vector<const Xml*> entries = root.select("props_data/prop");
    // What remains are the entries with the prop's linkage. Exactly one is required, because with
    // none or several it would be unclear which shared values apply.
    std::erase_if(entries, [&](const Xml* entry) { return entry->attribute("linkage") != prop.text("linkage"); });
    if (entries.size() != 1)
        prop.fail(entries.empty() ? "has no props_data entry" : "has more than one props_data entry");

    const ElementReader entry(*entries.front());
    // The values follow the order of PropKind's fields, so a field added or moved there must be
    // matched here.
    return {entry.text("display_name"), entry.rectangle("blocking_rect"), entry.flag("is_projectile"),
            readAnimationOffsets(*entries.front())};
}

// The number in the data is the position of the enumerator, 0 for None up to 4 for Custom, so
// reordering Trigger changes what the data means. A missing attribute reads as 0 and gives None.
Trigger readTrigger(const ElementReader& element)
{
    const int number = element.integer("trigger");
    if (number < 0 || number > static_cast<int>(Trigger::Custom))
        element.fail("has an unknown trigger");
    return static_cast<Trigger>(number);
}

PropData readProp(const ElementReader& element, const Xml& root)
{
    PropData prop;
    prop.linkage = element.text("linkage");
    prop.kind = readPropKind(element, root);
    // prop.kind is this prop's own copy, so replacing its rectangle leaves other props of the same
    // linkage alone. Without an own rectangle the shared one stays, if there is one.
    if (const std::optional<Rect> ownRect = element.rectangle("blocking_rect"))
        prop.kind.blockingRect = ownRect;
    prop.anchor = element.point("x", "y");

    prop.trigger = readTrigger(element);
    prop.interactionId = element.text("interaction_id");
    prop.triggerArea = element.rectangle("trigger_area");
    // Code that handles Trigger::Custom may rely on the area being there, so a prop without one is
    // refused at load.
    if (prop.trigger == Trigger::Custom && !prop.triggerArea)
        element.fail("has trigger 4 but no trigger_area");
    prop.generalUses = element.text("general_uses");
    prop.singlePurpose = element.flag("single_purpose");
    prop.assumeDirect = element.flag("assume_direct");

    prop.imageOffset = element.point("off_x", "off_y");
    prop.isFlipped = element.flag("flip");
    // The default is the reverse of flag(): a missing attribute means visible, and only "n" hides
    // the prop.
    prop.isVisible = element.text("vis") != "n";
    // The fallback keeps a missing depth apart from an explicit 0.
    prop.groupDepth = element.integer("group_depth", PropData::NO_GROUP);
    prop.action = element.text("action");

    prop.gridPosition = element.point("grid_pos");
    prop.movable = element.integers("movable", 4);
    prop.route = element.legs("route");
    prop.radius = element.integer("radius", GameConstants::PATROLLER_RADIUS);
    return prop;
}

void readLevelAttributes(LevelData& level, const ElementReader& element)
{
    level.id = element.integer("id");
    level.logic = element.text("logic");
    level.start = element.point("start_x", "start_y");
    level.width = element.integer("w");
    level.height = element.integer("h");
    // A missing side reads as 0 and is refused here too. 8192 still passes, 8193 does not.
    for (const int side : {level.width, level.height}) {
        if (side <= 0 || side > LONGEST_LEVEL_SIDE)
            element.fail("has an impossible size");
    }
    // rectangle() gives nothing for an empty attribute, but a stage cannot do without its end
    // area, so here that is an error.
    const std::optional<Rect> endArea = element.rectangle("end_area");
    if (!endArea)
        element.fail("has no end_area");
    level.endArea = *endArea;

    level.scrollMin = element.real("scroll_min");
    level.scrollMax = element.real("scroll_max");
    level.scrollMaxY = element.real("scroll_max_y");
    level.scrollableWidth = element.integer("scrollable_w");
    level.prerender = element.text("prerender");
    level.url = element.text("url");
    level.distractionAnimation = element.text("distraction_anim");
}

// An error in any wall, floor, pickup or prop leaves through here and fails the level as a whole.
// The record is local until it is returned, so a half-read level is never stored.
LevelData readLevel(const Xml& element, const Xml& root)
{
    LevelData level;
    readLevelAttributes(level, ElementReader(element));
    for (const Xml* wall : element.select("walls/wall"))
        level.walls.push_back({ElementReader(*wall).area(), wall->attribute("kind")});
    for (const Xml* floor : element.select("floors/floor"))
        level.floors.push_back({floor->attribute("linkage"), ElementReader(*floor).area(), floor->attribute("col")});
    for (const Xml* child : element.select("pickups/pickup")) {
        const ElementReader pickup(*child);
        level.pickups.push_back({pickup.text("linkage"), pickup.point("x", "y"), pickup.flag("is_distraction")});
    }
    for (const Xml* prop : element.select("props/prop"))
        level.props.push_back(readProp(ElementReader(*prop), root));
    return level;
}

} // namespace

// The player's offsets are read outside the try block below, so a malformed one there fails the
// whole construction, not just one level.
GameData::GameData(const Xml& root)
    : _playerAnimations(readAnimationOffsets(root.child("player")))
{
    for (const Xml* element : root.select("levels/level")) {
        try {
            _levels.emplace_back(readLevel(*element, root));
        } catch (const DataError& error) {
            // readLevel() has thrown before anything was appended, so levelCount() is still the
            // index of the faulty level. The text takes up that slot, and the levels after it keep
            // their indices.
            _levels.emplace_back("level " + std::to_string(levelCount()) + " (" + element->attribute("logic")
                                 + "): " + error.what());
        }
    }
    // For a repeated linkage the first name wins here, whereas a level with a prop of that linkage
    // is refused by readPropKind().
    for (const Xml* prop : root.select("props_data/prop"))
        _propNames.emplace(prop->attribute("linkage"), prop->attribute("display_name"));
    for (const Xml* pickup : root.select("pickups_data/pickup")) {
        _pickupKinds.emplace(pickup->attribute("linkage"),
                             PickupKind{pickup->attribute("display_name"), pickup->attribute("article")});
    }
}

const LevelData& GameData::level(int index) const
{
    if (index < 0 || index >= levelCount())
        throw DataError("there is no level " + std::to_string(index));
    const auto& entry = _levels[static_cast<std::size_t>(index)];
    // The stored text is thrown afresh at each request; the level is not read again.
    if (const Fault* fault = std::get_if<Fault>(&entry))
        throw DataError(*fault);
    // The caller gets a reference into _levels, valid only as long as this object is.
    return std::get<LevelData>(entry);
}

std::string GameData::propName(std::string_view linkage) const
{
    const auto found = _propNames.find(linkage);
    return found == _propNames.end() ? std::string() : found->second;
}

PickupKind GameData::pickupKind(std::string_view linkage) const
{
    const auto found = _pickupKinds.find(linkage);
    return found == _pickupKinds.end() ? PickupKind{} : found->second;
}

} // namespace vt
