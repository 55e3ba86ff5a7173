/*
 * Copies data files and fonts, paints the icon, and lists the baked files in one manifest for each
 * module. The copying and painting jobs run by themselves, while the manifest jobs belong to the
 * gathering phase, because they look at what other jobs have put in the folders. File names decide
 * an entry's density and tags, so the names that the baking jobs choose matter here.
 */
#include "bake/modules/ModuleJobs.h"

#include "bake/common/Density.h"
#include "bake/common/Fonts.h"
#include "bake/common/Png.h"
#include "bake/common/Svg.h"
#include "bake/modules/Manifest.h"
#include "platform/base/Strings.h"

namespace vt::bake {

namespace {

const Path ICON_ART = "art/icon.svg";
constexpr int ICON_SIZE = 256;

const std::set<std::string> WEB_ONLY_PICTURES{
    "FacebookHint",  "GuestHint",  "IOSButton", "AndroidButton", "LevelCompleteFacebookHint",
    "LoadingFrame2", "LoadingBar2"};

void copyDataFile(Task& task, const Path& file)
{
    // A slip of the hand is better found here than in the running game.
    if (file.extension() == ".json")
        task.readJson(file);
    else if (file.extension() == ".xml")
        task.readXml(file);
    // The path is kept below CONTENT, so a file in assets/data lands in the assets/data there.
    task.copy(file, CONTENT / file);
}

void copyFonts(Task& task)
{
    for (const Face& face : FACES)
        task.copy(face.file, CONTENT / "assets/fonts" / (std::string(face.assetName) + ".ttf"));
}

void bakeIcon(Task& task)
{
    Canvas icon(ICON_SIZE, ICON_SIZE);
    // The box is square whatever the drawing's proportions, so art that is not square would be
    // stretched.
    Svg::load(task, ICON_ART).draw(icon, {0, 0, ICON_SIZE, ICON_SIZE});
    writePng(task, icon, CONTENT / "icon.png", PngColours::Dithered);
}

const Density& densityOf(const Path& file)
{
    // Any name without the last density's page suffix counts as the first density.
    return file.stem().string().ends_with(DENSITIES.back().pageSuffix) ? DENSITIES.back() : DENSITIES.front();
}

/// "Cloud" for both Cloud.png and Cloud@2x.png.
std::string plainName(const Path& file)
{
    return replaceFirst(file.stem(), DENSITIES.back().fileSuffix, "");
}

void listCatalogue(Task& task)
{
    Manifest manifest(task);
    for (const Path& file : manifest.baked("images", ".png")) {
        Manifest::Tags when;
        // Both densities of a picture match one entry of the set, because the suffix is taken off
        // first. The name in the manifest keeps it.
        if (WEB_ONLY_PICTURES.contains(plainName(file)))
            when.emplace_back("web");
        // The tags add up, so an enlarged picture for the web needs both of them in a run.
        if (densityOf(file).scale > 1)
            when.emplace_back("enlarged");
        manifest.add(file.stem(), "image", file, when);
    }
    for (const Path& file : manifest.baked("fonts", ".ttf"))
        manifest.add(file.stem(), "font", file);
    for (const Path& file : manifest.baked("music", ".mp3"))
        manifest.add(file.stem(), "music", file);
    manifest.write("Catalogue");
}

void listGame(Task& task)
{
    Manifest manifest(task);
    for (const Path& file : manifest.baked("atlases", ".xml")) {
        // The pickups atlas has no density tag. Its text and its image are both listed here, so
        // listGameAssets must leave the image out, or it would be listed in two modules.
        if (file.stem() != "pickups") {
            // Atlas texts keep their extension in the name, unlike the images and sounds, which go
            // by the stem.
            manifest.add(file.filename(), "text", file, {densityOf(file).tag});
            continue;
        }
        manifest.add(file.filename(), "text", file);
        manifest.add("pickups.png", "image", file.parent_path() / "pickups.png");
    }
    for (const Path& file : manifest.baked("effects", ".mp3"))
        manifest.add(file.stem(), "sound", file);
    // The only manifest here that names a main class.
    manifest.write("Game", "VTGame");
}

void listSpritesheets(Task& task)
{
    Manifest manifest(task);
    for (const Path& file : manifest.baked("sheets", ".png"))
        manifest.add(file.stem(), "image", file, {densityOf(file).tag});
    manifest.write("Spritesheets");
}

void listGameAssets(Task& task)
{
    Manifest manifest(task);
    for (const Path& file : manifest.baked("atlases", ".png")) {
        if (file.stem() != "pickups")
            manifest.add(file.stem(), "image", file, {densityOf(file).tag});
    }
    for (const Path& file : manifest.baked("backgrounds", ".png")) {
        const Density& density = densityOf(file);
        const std::string name = plainName(file);
        // A web page downloads each room when its stage is played.
        if (name == "RowHouses")
            manifest.add(name + density.pageSuffix, "image", file, {density.tag});
        else
            manifest.add(name + "Background" + density.pageSuffix, "image", file, {"phone", density.tag});
    }
    manifest.write("GameAssets");
}

} // namespace

void addModuleJobs(Plan& plan)
{
    // The file is captured by value, since the job runs after this loop has ended. Each file has
    // its own job, so a change to one does not copy the others again.
    for (const Path& file : filesBelow("assets/data"))
        plan.add({"modules/" + file.string(), [file](Task& task) { copyDataFile(task, file); }});
    plan.add({"modules/fonts", copyFonts});
    // Without the art there is no job at all, rather than one that fails.
    if (std::filesystem::exists(ICON_ART))
        plan.add({"modules/icon", bakeIcon});

    // These read folders that the jobs above and those of other kinds fill, so they must not move
    // to the baking phase.
    plan.add({"modules/Catalogue", listCatalogue, Phase::Gather});
    plan.add({"modules/Game", listGame, Phase::Gather});
    plan.add({"modules/Spritesheets", listSpritesheets, Phase::Gather});
    plan.add({"modules/GameAssets", listGameAssets, Phase::Gather});
}

} // namespace vt::bake
