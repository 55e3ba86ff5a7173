#pragma once

#include "platform/scene/Texture.h"

#include <map>
#include <string>

namespace vt {

class Xml;

/// Named textures on one or more pages. A page's memory is freed with the last texture that uses it.
class TextureAtlas {
public:
    TextureAtlas() = default;
    TextureAtlas(const BitmapPtr& page, const Xml& description) { addPage(page, description); }

    /// `description` is a TextureAtlas element. Throws DataError without a page, or for a region that lacks a number or
    /// lies outside the page.
    void addPage(const BitmapPtr& page, const Xml& description);

    /// The empty texture when there is none of that name.
    Texture texture(std::string_view name) const;

    /// Those whose names begin with the prefix, in the order of their names whatever the case.
    std::vector<Texture> textures(std::string_view prefix) const;

private:
    std::map<std::string, Texture, std::less<>> _textures;
};

} // namespace vt
