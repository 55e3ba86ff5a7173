#pragma once

#include "bake/common/Png.h"

namespace vt::bake {

/// One packed page of an atlas.
struct AtlasPage {
    Canvas picture;
    std::vector<Xml> regions;

    /// Writes the picture, palette-reduced, and its description.
    void write(Task& task, const Path& pictureFile, const Path& descriptionFile,
               PngColours colours = PngColours::Palette) const;
};

/// Collects named pictures and packs them into texture pages. Pictures with the same pixels share one region.
class Atlas {
public:
    enum class Margins { Keep, Trim };

    explicit Atlas(Margins margins);

    void add(const std::string& name, const Canvas& picture);

    /// A further name for the picture added last, as for a pose that is held.
    void repeatLast(const std::string& name);

    /// Spreads the regions evenly over that many pages, each as small as it can be. Throws if one would be longer
    /// than `sideLimit`.
    std::vector<AtlasPage> pack(int pageCount, int sideLimit) const;

private:
    struct Entry {
        std::string name;
        std::size_t region;
        /// The untrimmed picture, seen from the region.
        PixelBox frame;
    };

    void addEntry(Entry entry);
    AtlasPage packPage(std::size_t firstRegion, std::size_t endRegion, int sideLimit) const;

    Margins _margins;
    std::vector<Canvas> _regions;
    std::vector<Entry> _entries;
};

} // namespace vt::bake
