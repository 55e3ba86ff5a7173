/*
 * Plans one job for each picture and one contact sheet for each group of them. A picture is
 * rendered once per density into the baked folder and published from there under assets/images.
 * The sheets are made in the gathering phase, as they read those baked files back.
 */
#include "bake/pictures/PictureJobs.h"

#include "bake/common/ContactSheet.h"
#include "bake/common/Density.h"
#include "bake/common/Png.h"
#include "bake/common/Sources.h"
#include "bake/common/Svg.h"

namespace vt::bake {

namespace {

const Path BAKED_PICTURES = BAKED / "images";

void bakePicture(Task& task, const Path& source)
{
    const Svg drawing = Svg::load(task, source);
    for (const Density& density : DENSITIES) {
        const std::string file = source.stem().string() + density.fileSuffix + ".png";
        // Each density is rendered from the vectors, not scaled from the other.
        writePng(task, drawing.render(density.scale), BAKED_PICTURES / file, PngColours::Dithered);
        task.duplicate(BAKED_PICTURES / file, CONTENT / "assets/images" / file);
    }
}

/// Shows the baked files, so that what the palette does to them is seen too.
void showGroup(Task& task, const Path& group)
{
    ContactSheet sheet;
    for (const Path& source : task.list(group, ".svg")) {
        // Noted before the check, so the sheet depends on the picture even while it is absent.
        // Sources that are not assets get no baking job and may have no file here.
        const Path baked = task.input(BAKED_PICTURES / source.filename().replace_extension(".png"));
        if (std::filesystem::exists(baked))
            sheet.add(source.stem(), Canvas::readPng(baked));
    }
    sheet.write(task, "pictures-" + group.filename().string());
}

} // namespace

void addPictureJobs(Plan& plan)
{
    for (const Path& group : foldersIn("art/pictures")) {
        bool hasPictures = false;
        for (const Path& source : filesIn(group, ".svg")) {
            if (!isAsset(source))
                continue;
            // A folder without any asset gets no sheet.
            hasPictures = true;
            plan.add({"pictures/" + source.stem().string(), [source](Task& task) { bakePicture(task, source); },
                      Phase::Bake, source});
        }
        if (hasPictures) {
            plan.add({"pictures/gallery/" + group.filename().string(), [group](Task& task) { showGroup(task, group); },
                      Phase::Gather});
        }
    }
}

} // namespace vt::bake
