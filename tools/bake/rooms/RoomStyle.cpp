/*
 * Reads a venue's look from JSON and answers lookups by linkage and wall kind. RoomStyle::load
 * picks the venue whose "stages" text begins the level's logic name, fills the catalogues from the
 * common file and then lets readVenue add the venue's own. Surroundings are shifted to the level's
 * size while they are read, so a loaded style fits one level only. A lookup that finds nothing
 * throws a DataError that lists the names there are.
 */
#include "bake/rooms/RoomStyle.h"

#include "platform/base/Strings.h"

namespace vt::bake {

namespace {

/// The size of the level that a style's surroundings are laid out for.
constexpr Point USUAL_LEVEL_SIZE{1350, 1050};

// Returns a reference into the table, so the table has to outlive its use.
template <class Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& name, const std::string& what)
{
    if (const auto found = table.find(name); found != table.end())
        return found->second;
    std::vector<std::string> names;
    names.reserve(table.size());
    for (const auto& entry : table)
        names.push_back(entry.first);
    throw DataError("there is no " + what + " \"" + name + "\", only " + join(names, ", "));
}

std::vector<std::string> readNames(const Json& list)
{
    std::vector<std::string> names;
    for (const Json& item : list.items())
        names.push_back(item.text());
    return names;
}

Colour readColour(const Json& value)
{
    // A colour that is left out becomes fully transparent.
    return Colour::parse(value.text("#00000000"));
}

FloorStyle readFloor(const Json& json)
{
    using enum FloorStyle::Fit;
    const std::map<std::string, FloorStyle::Fit> fits{
        {"tile", Tile}, {"frame", Frame}, {"stretch", Stretch}, {"stand", Stand}, {"hang", Hang}};
    // Art and fit are required, while margin, emblem and colour may be missing.
    return {json.requireText("art"), lookUp(fits, json.requireText("fit"), "fit"), json["margin"].number(),
            json["emblem"].text(), json["colour"].text()};
}

WallStyle readWall(const Json& json)
{
    WallStyle wall;
    wall.isTall = json["tall"].boolean();
    wall.height = json["height"].number();
    wall.face = json["face"].text();
    // A wall without art for its ends shows its face there too.
    wall.end = json["end"].text(wall.face);
    wall.top = json["top"].text();
    wall.rim = readColour(json["rim"]);
    wall.rimWidth = json["rimWidth"].number();
    wall.outline = readColour(json["outline"]);

    // Without this object the list of art stays empty, by which paintOrnaments knows to skip the
    // wall; for the rail, the empty post does the same. A missing chance counts as 1, which fills
    // every cell.
    if (const Json& ornaments = json["ornaments"]; ornaments.isObject()) {
        wall.ornaments = {readNames(ornaments["art"]), ornaments.requireNumber("spacing"),
                          ornaments["scatter"].number(), ornaments["chance"].number(1)};
    }
    if (const Json& rail = json["rail"]; rail.isObject()) {
        wall.rail = {rail.requireText("post"),        rail.requireNumber("spacing"), {},
                     rail.requireNumber("thickness"), rail["sag"].number(),          readColour(rail["colour"])};
        for (const Json& height : rail.requireArray("heights"))
            wall.rail.heights.push_back(height.number());
    }
    return wall;
}

/// Entries are [linkage, x, y, w, h]. They keep their distance from the near edge and from the nearer side.
std::vector<FloorData> readScenery(const Json& list, const LevelData& level)
{
    std::vector<FloorData> scenery;
    for (const Json& entry : list.items()) {
        const Json::Array& fields = entry.items();
        if (fields.size() < 3)
            throw DataError("a piece of scenery lacks its place");
        // Width and height may be left out and count as 0, which suits upright pieces: their
        // bottom centre is then the place itself.
        const auto field = [&](std::size_t index) { return index < fields.size() ? fields[index].number() : 0; };
        // In a level 1200 high everything moves down by 150, so a y of 100 becomes 250.
        Rect area{field(1), field(2) + level.height - USUAL_LEVEL_SIZE.y, field(3), field(4)};
        // Pieces whose left edge lies beyond 675 belong to the right side. In a level 1500 wide,
        // an x of 1200 becomes 1350, while an x of 100 stays.
        if (area.x > USUAL_LEVEL_SIZE.x / 2)
            area.x += level.width - USUAL_LEVEL_SIZE.x;
        scenery.push_back({fields.front().text(), area, {}});
    }
    return scenery;
}

// An entry replaces an earlier one of the same name as a whole, without merging fields. load
// therefore reads the common catalogue first and the venue's after it.
void readCatalogues(RoomStyle& style, const Json& json)
{
    for (const auto& [linkage, floor] : json["floors"].members())
        style.floors[linkage] = readFloor(floor);
    for (const auto& [kind, wall] : json["walls"].members())
        style.walls[kind] = readWall(wall);
}

void readVenue(RoomStyle& style, const Json& json, const LevelData& level)
{
    readCatalogues(style, json);
    style.usualWall = json.requireText("usualWall");
    style.outside = readScenery(json["outside"], level);
    style.outsideLights = readScenery(json["outsideLights"], level);
    style.dusk = readColour(json["dusk"]);
    style.horizon = json.requireText("horizon");
    style.lighting = json.requireText("lighting");
    style.shadow = readColour(json["shadow"]);
    style.sideHangings = readNames(json["sideHangings"]);
    // Levels take turns with the rows by their id: with 3 rows, level 7 gets row 1. Without rows
    // there are no back hangings.
    if (const Json::Array& rows = json["backHangings"].items(); !rows.empty())
        style.backHangings = readNames(rows[static_cast<std::size_t>(level.id) % rows.size()]);
}

} // namespace

RoomStyle RoomStyle::load(Task& task, const LevelData& level)
{
    for (const Path& venue : foldersIn(ROOM_ART)) {
        const Path file = venue / "style.json";
        if (!std::filesystem::exists(file))
            continue;
        const Json json = task.readJson(file);
        // A style without "stages" serves no level by itself. The first folder whose text fits is
        // taken.
        if (!json["stages"].isText() || !level.logic.starts_with(json["stages"].text()))
            continue;
        try {
            RoomStyle style;
            readCatalogues(style, task.readJson(ROOM_ART / "common/style.json"));
            readVenue(style, json, level);
            return style;
        } catch (const DataError& error) {
            throw BakeError(file, error.what());
        }
    }
    // There is no style file to blame here, so this stays a DataError, which the room jobs report
    // against the level file.
    throw DataError("no venue's style serves \"" + level.logic + "\"");
}

const FloorStyle& RoomStyle::floor(const std::string& linkage) const
{
    return lookUp(floors, linkage, "floor linkage");
}

const WallStyle& RoomStyle::wall(const std::string& kind) const
{
    // A wall that names no kind gets the venue's usual one.
    return lookUp(walls, kind.empty() ? usualWall : kind, "wall kind");
}

} // namespace vt::bake
