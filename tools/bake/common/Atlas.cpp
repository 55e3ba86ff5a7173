/*
 * Stores pictures as regions without duplicates, and lays the regions out on pages. A name is an
 * entry that points to a region by index, so many names can share the same pixels. Regions are
 * only ever appended, which keeps those indexes valid, and each page takes a consecutive run of
 * them. Packing changes nothing in the atlas.
 */
#include "bake/common/Atlas.h"

#include "bake/common/Packing.h"

#include <algorithm>

namespace vt::bake {

namespace {

double areaOf(const Canvas& region)
{
    return static_cast<double>(region.width()) * region.height();
}

Xml describeRegion(const std::string& name, const PixelBox& place, const PixelBox& frame)
{
    using std::to_string;
    std::vector<Xml::Attribute> attributes{{"name", name},
                                           {"x", to_string(place.x)},
                                           {"y", to_string(place.y)},
                                           {"width", to_string(place.width)},
                                           {"height", to_string(place.height)}};
    // Equal sizes mean that nothing was trimmed, so the offsets are zero and can be left out.
    if (frame.width != place.width || frame.height != place.height) {
        attributes.insert(attributes.end(), {{"frameX", to_string(frame.x)},
                                             {"frameY", to_string(frame.y)},
                                             {"frameWidth", to_string(frame.width)},
                                             {"frameHeight", to_string(frame.height)}});
    }
    return Xml("SubTexture", std::move(attributes));
}

} // namespace

void AtlasPage::write(Task& task, const Path& pictureFile, const Path& descriptionFile, PngColours colours) const
{
    // Only the file name is recorded, without the picture's folder.
    Xml description("TextureAtlas", {{"imagePath", pictureFile.filename().string()}});
    for (const Xml& region : regions)
        description.addChild(region);
    task.write(descriptionFile, description.serialize());
    writePng(task, picture, pictureFile, colours);
}

Atlas::Atlas(Margins margins)
    : _margins(margins)
{
}

void Atlas::add(const std::string& name, const Canvas& picture)
{
    const PixelBox kept =
        _margins == Margins::Trim ? picture.inkBox() : PixelBox{0, 0, picture.width(), picture.height()};
    Canvas region = picture.cropped(kept);
    const auto twin = std::find_if(_regions.begin(), _regions.end(), [&](const Canvas& other) {
        // The width must match too, or plain pictures of 2 by 6 and 3 by 4 would have equal bytes.
        // Width and bytes together settle the height.
        return other.width() == region.width() && other.bytes() == region.bytes();
    });
    const auto index = static_cast<std::size_t>(twin - _regions.begin());
    // If there is no twin, the index is the one the region is about to get. The entry goes first,
    // so a name already in use throws before any region is stored. Ink that starts at (80, 20)
    // gives a frame at (-80, -20).
    addEntry({name, index, {-kept.x, -kept.y, picture.width(), picture.height()}});
    if (index == _regions.size())
        _regions.push_back(std::move(region));
}

void Atlas::repeatLast(const std::string& name)
{
    // On an empty atlas the index wraps round to a huge number, and `at` throws.
    const Entry& last = _entries.at(_entries.size() - 1);
    addEntry({name, last.region, last.frame});
}

void Atlas::addEntry(Entry entry)
{
    if (std::any_of(_entries.begin(), _entries.end(), [&](const Entry& other) { return other.name == entry.name; }))
        throw BakeError(entry.name, "two pictures of the atlas have this name");
    // The entry arrived by value, so growth of the vector cannot disturb one that was built from
    // an existing entry.
    _entries.push_back(std::move(entry));
}

std::vector<AtlasPage> Atlas::pack(int pageCount, int sideLimit) const
{
    double areaLeft = 0;
    for (const Canvas& region : _regions)
        areaLeft += areaOf(region);

    std::vector<AtlasPage> pages;
    std::size_t end = 0;
    for (int pagesLeft = pageCount; pagesLeft > 0; --pagesLeft) {
        const std::size_t first = end;
        // Each page aims for an equal share of the area still left. Areas 50, 30, 20 and 20 on two
        // pages aim to leave 60, so the first page takes 50 and 30 and the second takes the rest.
        // For the last page the target is 0.
        const double areaAfter = areaLeft - areaLeft / pagesLeft;
        while (end < _regions.size() && areaLeft > areaAfter)
            areaLeft -= areaOf(_regions[end++]);
        // A page is added even when no regions are left for it, so the caller gets as many as it
        // asked for.
        pages.push_back(packPage(first, end, sideLimit));
    }
    return pages;
}

AtlasPage Atlas::packPage(std::size_t firstRegion, std::size_t endRegion, int sideLimit) const
{
    std::vector<PixelBox> boxes;
    for (std::size_t index = firstRegion; index < endRegion; ++index)
        boxes.push_back({0, 0, _regions[index].width(), _regions[index].height()});
    const Packing packing = packBoxes(boxes, sideLimit);

    AtlasPage page{Canvas(packing.width, packing.height), {}};
    for (std::size_t index = firstRegion; index < endRegion; ++index) {
        // Places are numbered from the page's first region, in the order of the boxes.
        const PixelBox& place = packing.places[index - firstRegion];
        page.picture.draw(_regions[index], {static_cast<double>(place.x), static_cast<double>(place.y)});
    }
    // Goes through entries and not regions, so that each name sharing a region gets its own
    // description and frame.
    for (const Entry& entry : _entries) {
        if (entry.region >= firstRegion && entry.region < endRegion)
            page.regions.push_back(describeRegion(entry.name, packing.places[entry.region - firstRegion], entry.frame));
    }
    return page;
}

} // namespace vt::bake
