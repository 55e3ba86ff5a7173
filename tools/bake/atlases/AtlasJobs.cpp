/*
 * Plans the jobs that render SVG art into atlases and contact sheets. Each atlas job lists a
 * folder, renders its pictures at a density's scale, packs them and writes a page with its XML
 * description. Props and HUD get one atlas for each density, while pickups share a single one. The
 * jobs run later than the planning, so they hold their own copies of what they need.
 */
#include "bake/atlases/AtlasJobs.h"

#include "bake/common/Atlas.h"
#include "bake/common/ContactSheet.h"
#include "bake/common/Density.h"
#include "bake/common/Sources.h"
#include "bake/common/Svg.h"

namespace vt::bake {

namespace {

const Path ATLASES = CONTENT / "assets/atlases";
const Path HUD_ART = "art/hud";
const Path PROP_ART = "art/props";
const Path PICKUP_ART = "art/pickups";

std::vector<Path> assetsIn(Task& task, const Path& folder)
{
    std::vector<Path> sources = task.list(folder, ".svg");
    // The HUD has a picture named in lower case.
    if (folder != HUD_ART)
        std::erase_if(sources, [](const Path& source) { return !isAsset(source); });
    return sources;
}

// Sprites are named after the file's stem alone, without its folder, so pictures that share an
// atlas and a suffix need different stems.
void addFolder(Task& task, Atlas& atlas, const Path& folder, const Density& density, const std::string& nameSuffix)
{
    for (const Path& source : assetsIn(task, folder))
        atlas.add(source.stem().string() + nameSuffix, Svg::load(task, source).render(density.scale));
}

// Writes the first page only, so the whole atlas has to fit within one page of the density's
// limit. The image takes the page suffix and the description the file suffix.
void writeAtlas(Task& task, const Atlas& atlas, const std::string& page, const std::string& description,
                const Density& density)
{
    const std::vector<AtlasPage> pages = atlas.pack(1, density.pageLimit());
    pages.front().write(task, ATLASES / (page + density.pageSuffix + ".png"),
                        ATLASES / (description + density.fileSuffix + ".xml"));
}

void bakeHud(Task& task, const Density& density)
{
    Atlas atlas(Atlas::Margins::Keep);
    addFolder(task, atlas, HUD_ART, density, "");
    writeAtlas(task, atlas, "HudSheet", "hud", density);
}

// All venues go into one atlas, and the sprite names carry the density's suffix, unlike those of
// the HUD.
void bakeProps(Task& task, const Density& density)
{
    Atlas atlas(Atlas::Margins::Trim);
    for (const Path& venue : foldersIn(task.input(PROP_ART)))
        addFolder(task, atlas, venue, density, density.fileSuffix);
    writeAtlas(task, atlas, "PropsSheet", "props", density);
}

/// One page holds the pickups of both densities.
void bakePickups(Task& task)
{
    Atlas atlas(Atlas::Margins::Keep);
    for (const Density& density : DENSITIES)
        addFolder(task, atlas, PICKUP_ART, density, density.fileSuffix);
    // The first density supplies the page limit and the file names, and the suffixes in the sprite
    // names keep the densities apart.
    writeAtlas(task, atlas, "pickups", "pickups", DENSITIES.front());
}

void addGalleryJob(Plan& plan, const Path& folder, const std::string& name, int density)
{
    // Captures by value, since folder and name are references that may be gone when the job runs.
    plan.add({"atlases/gallery/" + name, [=](Task& task) {
                  ContactSheet sheet;
                  for (const Path& source : assetsIn(task, folder))
                      sheet.add(source.stem(), Svg::load(task, source).render(density));
                  sheet.write(task, name);
              }});
}

} // namespace

void addAtlasJobs(Plan& plan)
{
    using std::filesystem::exists;
    for (const Density& density : DENSITIES) {
        const std::string suffix = density.fileSuffix;
        if (exists(PROP_ART))
            plan.add({"atlases/props" + suffix, [density](Task& task) { bakeProps(task, density); }});
        if (exists(HUD_ART))
            plan.add({"atlases/hud" + suffix, [density](Task& task) { bakeHud(task, density); }});
    }
    // A new venue folder gets its own sheet with no change here: a folder called bar gives
    // props-bar.
    for (const Path& venue : foldersIn(PROP_ART))
        addGalleryJob(plan, venue, "props-" + venue.filename().string(), 1);
    if (exists(HUD_ART))
        addGalleryJob(plan, HUD_ART, "hud", 1);
    if (exists(PICKUP_ART)) {
        plan.add({"atlases/pickups", bakePickups});
        addGalleryJob(plan, PICKUP_ART, "pickups", 2);
    }
}

} // namespace vt::bake
