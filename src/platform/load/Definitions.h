#pragma once

#include "platform/load/Sound.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace vt {

class Bitmap;

/// One named file of a packaged module.
struct Definition {
    enum class Kind { Image, Text, Font, Sound, Music };

    std::string name;
    Kind kind = Kind::Text;
    std::string url;
    /// Empty for sounds and music, which the sound output fetches itself.
    std::string bytes;
};

/// The files of all loaded modules by name. The first definition of a name holds. Pictures stay encoded until they are
/// asked for, so that what no stage shows costs little.
class Definitions {
public:
    static Definitions& instance();

    void add(Definition definition);
    bool has(std::string_view name) const { return _definitions.contains(name); }
    std::vector<std::string> names(Definition::Kind kind) const;

    /// The content of a text or font. Throws DataError for a name that nothing defines.
    const std::string& bytes(std::string_view name) const;

    /// A new bitmap. Throws DataError for a name that nothing defines, or a damaged picture.
    std::shared_ptr<Bitmap> makeBitmap(std::string_view name) const;

    /// A new sound, or none.
    std::shared_ptr<Sound> makeSound(std::string_view name) const;

private:
    std::map<std::string, Definition, std::less<>> _definitions;
};

} // namespace vt
