/*
 * Answers asset requests from a fixed list that pairs each name with a file. Every getter goes
 * through find(), which checks the asset type before the name, so a catalogue of one type gives
 * nothing for the others. Pictures and sounds are then made by Definitions from the file, while a
 * font gives a text format that carries the file as its face.
 */
#include "core/assets/PackagedCatalogue.h"

#include "kelp/Log.h"
#include "platform/base/DataError.h"
#include "platform/load/Definitions.h"

namespace vt {

PackagedCatalogue::PackagedCatalogue(std::string_view type, std::vector<Entry> entries, bool overridesDefault)
    : _type(type)
    , _entries(std::move(entries))
    , _overridesDefault(overridesDefault)
{
}

// Variants such as "Header@2x" are entries of their own, so they are reported next to the plain
// names.
std::vector<std::string> PackagedCatalogue::getAssetNames() const
{
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const Entry& entry : _entries)
        names.push_back(entry.name);
    return names;
}

std::optional<TextFormat> PackagedCatalogue::getFont(std::string_view name, double size, std::uint32_t colour,
                                                     TextAlign align) const
{
    const Entry* entry = find(AssetType::FONT_ASSET, name);
    if (!entry)
        return std::nullopt;
    return TextFormat{entry->file, size, colour, align};
}

std::shared_ptr<Bitmap> PackagedCatalogue::getBitmap(std::string_view name) const
{
    const Entry* entry = find(AssetType::BITMAP_ASSET, name);
    try {
        return entry ? Definitions::instance().makeBitmap(entry->file) : nullptr;
    } catch (const DataError& error) {
        // The entry cannot be null here, since a missing one gives a null picture without calling
        // makeBitmap().
        Log::error("Could not make the picture " + entry->name + ": " + error.what(), "PackagedCatalogue");
        return nullptr;
    }
}

std::shared_ptr<Sound> PackagedCatalogue::getSound(std::string_view name) const
{
    const Entry* entry = find(AssetType::SOUND_ASSET, name);
    return entry ? Definitions::instance().makeSound(entry->file) : nullptr;
}

// The first entry with the name wins. The pointer leads into this object's own list, so it must
// not outlive the catalogue.
const PackagedCatalogue::Entry* PackagedCatalogue::find(std::string_view type, std::string_view name) const
{
    if (type != _type)
        return nullptr;
    for (const Entry& entry : _entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace vt
