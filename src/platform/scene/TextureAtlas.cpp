/*
 * Builds named textures from a page bitmap and its XML description, and looks them up by name or
 * prefix. Each SubTexture element is checked against its page before it is stored, and all pages
 * share one map of names.
 */
#include "platform/scene/TextureAtlas.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/data/Xml.h"

#include <algorithm>

namespace vt {

namespace {

double regionNumber(const Xml& region, const char* attribute)
{
    if (const auto number = parseNumber(region.attribute(attribute)))
        return *number;
    throw DataError("the atlas region \"" + region.attribute("name") + "\" has no " + attribute);
}

Texture regionTexture(const BitmapPtr& page, const Xml& element)
{
    const auto number = [&element](const char* attribute) { return regionNumber(element, attribute); };
    const Rect region{number("x"), number("y"), number("width"), number("height")};
    // One minimum covers all four numbers: a negative position or size is refused here, and right
    // and bottom guard the far edges.
    if (std::min({region.x, region.y, region.width, region.height}) < 0 || region.right() > page->width()
        || region.bottom() > page->height())
        throw DataError("the atlas region \"" + element.attribute("name") + "\" lies outside its page");

    // A region without frameWidth was not trimmed, so its frame is its own size. Once frameWidth
    // is there, the other three frame numbers are required too.
    if (!element.hasAttribute("frameWidth"))
        return {page, region, {0, 0, region.width, region.height}};
    return {page, region, {number("frameX"), number("frameY"), number("frameWidth"), number("frameHeight")}};
}

} // namespace

void TextureAtlas::addPage(const BitmapPtr& page, const Xml& description)
{
    if (!page)
        throw DataError("the atlas has no picture");
    // A name that is already known gets the new texture. When a region throws, those before it
    // stay in the atlas.
    for (const Xml* element : description.select("SubTexture"))
        _textures.insert_or_assign(element->attribute("name"), regionTexture(page, *element));
}

Texture TextureAtlas::texture(std::string_view name) const
{
    const auto found = _textures.find(name);
    return found == _textures.end() ? Texture() : found->second;
}

std::vector<Texture> TextureAtlas::textures(std::string_view prefix) const
{
    std::multimap<std::string, const Texture*> ordered;
    // The map is sorted, so names with the prefix lie side by side from the lower bound on. This
    // match heeds case; only the order ignores it: "runB", "runa" comes out as "runa", "runB".
    for (auto entry = _textures.lower_bound(prefix); entry != _textures.end() && entry->first.starts_with(prefix);
         ++entry)
        ordered.emplace(toLower(entry->first), &entry->second);

    std::vector<Texture> found;
    found.reserve(ordered.size());
    for (const auto& entry : ordered)
        found.push_back(*entry.second);
    return found;
}

} // namespace vt
