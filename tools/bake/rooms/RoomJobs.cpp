/*
 * Turns the level file into jobs on the plan: for each level a background, a floor plan and a
 * preview, and one job for the row houses. addRoomJobs parses the file once, and addLevelJobs
 * wraps each piece of work in a closure that shares the parsed data. The key given with a job
 * holds the text of the level data it depends on. The preview reads back the pictures that the
 * background jobs write, so it belongs to a later phase.
 */
#include "bake/rooms/RoomJobs.h"

#include "bake/common/Density.h"
#include "bake/common/Png.h"
#include "bake/common/Svg.h"
#include "bake/rooms/FloorPlan.h"
#include "bake/rooms/RoomPainter.h"
#include "bake/rooms/RoomPreview.h"
#include "game/level/GameData.h"

namespace vt::bake {

namespace {

const Path LEVEL_FILE = "assets/data/game_data.xml";
const Path LEVEL_CODE = "src/game/level";
const Path GAME_CONSTANTS = "src/game/GameConstants.h";
const Path BACKGROUNDS = CONTENT / "assets/backgrounds";

Path backgroundFile(const std::string& name, const Density& density = DENSITIES.front())
{
    return BACKGROUNDS / (name + density.fileSuffix + ".png");
}

/// All that the painter looks at, so that moving a prop repaints nothing.
std::string paintingKey(const Xml& level)
{
    std::string key = level.child("walls").serialize() + level.child("floors").serialize();
    // The space keeps neighbouring values apart, as 1 and 23 would otherwise read like 12 and 3.
    // The id counts because it selects the back hangings, and end_area because the finish is
    // painted. Whatever else the painter comes to read from a level has to be added here.
    for (const char* name : {"id", "w", "h", "scroll_min", "scroll_max", "end_area"})
        key += level.attribute(name) + ' ';
    return key;
}

void bakeRoom(Task& task, const LevelData& level)
{
    const Easel painting = paintRoom(task, level);
    for (const Density& density : DENSITIES)
        writePng(task, painting.background(density.scale), backgroundFile(level.logic, density));
}

void bakeRowHouses(Task& task)
{
    const Svg houses = Svg::load(task, ROOM_ART / "RowHouses.svg");
    for (const Density& density : DENSITIES)
        writePng(task, houses.render(density.scale), backgroundFile("RowHouses", density));
}

void showRoom(Task& task, const LevelData& level)
{
    // Both files are the ones of the first density, which is backgroundFile's default.
    const Canvas background = Canvas::readPng(task.input(backgroundFile(level.logic)));
    const Canvas houses = Canvas::readPng(task.input(backgroundFile("RowHouses")));
    writePng(task, previewRoom(task, level, background, houses), GALLERY / ("room-" + level.logic + ".png"),
             PngColours::All);
}

void showPlan(Task& task, const LevelData& level)
{
    writePng(task, drawFloorPlan(level), GALLERY / ("plan-" + level.logic + ".png"), PngColours::All);
}

void addLevelJobs(Plan& plan, const std::shared_ptr<const GameData>& data, const Xml& root, int index)
{
    // The index has to mean the same level here and in GameData, since the key comes from this
    // element and the work from data->level(index).
    const Xml& element = *root.select("levels/level").at(static_cast<std::size_t>(index));
    const auto onLevel = [&](void (*work)(Task&, const LevelData&)) {
        // Captures by value, because the job runs after this function has returned.
        return [data, index, work](Task& task) {
            // The work gets parsed data instead of reading the level file, so the code that shapes
            // the data is named as input here, and the level's own text goes into the key.
            task.input(LEVEL_CODE);
            task.input(GAME_CONSTANTS);
            try {
                work(task, data->level(index));
            } catch (const DataError& error) {
                throw BakeError(LEVEL_FILE, error.what());
            }
        };
    };
    const std::string name = "rooms/" + element.attribute("logic");
    // Props are described outside the level's element, so the plan and the preview need props_data
    // in their key as well.
    const std::string everything = element.serialize() + root.child("props_data").serialize();
    plan.add({name + "/background", onLevel(bakeRoom), Phase::Bake, paintingKey(element)});
    plan.add({name + "/plan", onLevel(showPlan), Phase::Bake, everything});
    plan.add({name + "/preview", onLevel(showRoom), Phase::Gather, everything});
}

} // namespace

void addRoomJobs(Plan& plan)
{
    Xml root;
    try {
        root = Xml::parse(readFile(LEVEL_FILE));
    } catch (const DataError& error) {
        throw BakeError(LEVEL_FILE, error.what());
    }
    // The closures keep this alive. The root ends with this function, so jobs may take text from
    // it but no references.
    const auto data = std::make_shared<const GameData>(root);
    for (int index = 0; index < data->levelCount(); ++index)
        addLevelJobs(plan, data, root, index);
    plan.add({"rooms/RowHouses", bakeRowHouses});
}

} // namespace vt::bake
