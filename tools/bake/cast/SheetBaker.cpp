/*
 * Renders a role's actions into one atlas per density and a contact sheet, then writes them out.
 * The constructor does all the rendering, and `write` only packs and names the pages. Atlases,
 * densities and the pictures of a frame are matched by index, so the three must keep the same
 * order.
 */
#include "bake/cast/SheetBaker.h"

#include "bake/common/Density.h"
#include "bake/common/Svg.h"
#include "platform/base/Strings.h"

namespace vt::bake {

namespace {

const Path SHEET_PAGES = CONTENT / "assets/sheets";

/// The game plays an action's frames in the order of their names.
std::string frameName(const Role::Action& action, int frame)
{
    // Adding 1000 and dropping the first digit pads to three digits: 7 becomes 1007, then "007".
    // Frame 1000 would be "000" again, and the atlas refuses a repeated name.
    return action.id + '_' + std::to_string(1000 + frame).substr(1);
}

} // namespace

SheetBaker::SheetBaker(Task& task, const Role& role)
    : _task(task)
{
    while (_atlases.size() < DENSITIES.size())
        _atlases.emplace_back(Atlas::Margins::Trim);
    for (const Role::Action& action : role.actions())
        addAction(role, action);
}

void SheetBaker::addAction(const Role& role, const Role::Action& action)
{
    _strips.addHeading(action.id + ", " + std::to_string(action.frameCount) + " frames");

    // Breathing and waving come back to the same few poses, and rendering is the slow part.
    std::map<std::string, std::vector<Canvas>> picturesBySvg;
    for (int frame = 0; frame < action.frameCount; ++frame) {
        // Frame 0 is never skipped here, so `repeatLast` always repeats a picture of this same
        // action.
        if (frame % action.hold != 0) {
            for (Atlas& atlas : _atlases)
                atlas.repeatLast(frameName(action, frame));
            continue;
        }
        const std::string text = role.frameSvg(action, frame);
        // A text not met before gets an empty list, which is the sign that it still has to be
        // rendered.
        std::vector<Canvas>& pictures = picturesBySvg[text];
        if (pictures.empty()) {
            const Svg svg = Svg::parse(_task, text, role.drawingFile());
            for (const Density& density : DENSITIES)
                pictures.push_back(svg.render(density.scale));
            // The contact sheet shows each distinct picture of an action once, under the number of
            // the first frame that has it.
            _strips.add(std::to_string(frame), croppedAtSides(pictures.front()));
        }
        for (std::size_t index = 0; index < pictures.size(); ++index)
            _atlases[index].add(frameName(action, frame), pictures[index]);
    }
}

void SheetBaker::write(const Json& indexEntry) const
{
    const std::vector<std::string> pageNames = split(indexEntry.requireText("Linkage"), ',');
    const std::vector<std::string> descriptions = split(indexEntry.requireText("Data"), ',');
    // The number of names sets the number of pages, and page and description are paired by
    // position.
    if (pageNames.size() != descriptions.size())
        throw DataError("The sprite-sheet index must name one description for each page");

    for (std::size_t index = 0; index < DENSITIES.size(); ++index) {
        const Density& density = DENSITIES[index];
        const auto pages = _atlases[index].pack(static_cast<int>(pageNames.size()), density.pageLimit());
        for (std::size_t page = 0; page < pages.size(); ++page) {
            // The extension comes off first so that the density's suffix lands before ".xml".
            const Path description = (CONTENT / descriptions[page]).replace_extension();
            pages[page].write(_task, SHEET_PAGES / (pageNames[page] + density.pageSuffix + ".png"),
                              description.string() + density.fileSuffix + ".xml", PngColours::Few);
        }
    }
    _strips.write(_task, "cast-" + indexEntry.requireText("Name"));
}

Canvas croppedAtSides(const Canvas& frame)
{
    const PixelBox ink = frame.inkBox();
    // The full height stays: ink 60 wide in a frame 260 high gives 60 by 260, whatever space is
    // above or below it.
    return frame.cropped({ink.x, 0, ink.width, frame.height()});
}

} // namespace vt::bake
