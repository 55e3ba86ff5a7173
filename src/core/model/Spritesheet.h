#pragma once

#include "platform/data/Xml.h"

namespace vt {

class Json;

/// A character's entry in the sprite-sheet index.
struct Spritesheet {
    /// Throws DataError for an object of another shape.
    static Spritesheet fromJson(const Json& entry);

    /// For the log.
    std::string name;
    /// The class name by which the game looks it up.
    std::string generalLinkage;
    std::vector<std::string> textureLinkages;
    std::vector<std::string> frameDataURLs;
    /// One atlas description for each address; empty until it has loaded, and for good when it fails.
    std::vector<Xml> frameDatas;
};

} // namespace vt
