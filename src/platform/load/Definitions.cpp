/*
 * Keeps the files of modules in a map under their names and makes pictures and sounds from them on
 * request. An unknown name makes bytes() throw, and makeBitmap() with it, while makeSound()
 * answers null.
 */
#include "platform/load/Definitions.h"

#include "platform/Runtime.h"
#include "platform/base/DataError.h"
#include "platform/display/Bitmap.h"

namespace vt {

Definitions& Definitions::instance()
{
    return Runtime::shared<Definitions>();
}

void Definitions::add(Definition definition)
{
    // Copied first, because the definition that holds the name is moved away in the next call.
    // There emplace() leaves an existing entry as it is.
    std::string name = definition.name;
    _definitions.emplace(std::move(name), std::move(definition));
}

std::vector<std::string> Definitions::names(Definition::Kind kind) const
{
    std::vector<std::string> found;
    for (const auto& [name, definition] : _definitions) {
        if (definition.kind == kind)
            found.push_back(name);
    }
    return found;
}

const std::string& Definitions::bytes(std::string_view name) const
{
    const auto found = _definitions.find(name);
    if (found == _definitions.end())
        throw DataError("no loaded module holds \"" + std::string(name) + '"');
    // The reference stays good while other files are added, since map entries do not move.
    return found->second.bytes;
}

std::shared_ptr<Bitmap> Definitions::makeBitmap(std::string_view name) const
{
    return Bitmap::decode(bytes(name));
}

std::shared_ptr<Sound> Definitions::makeSound(std::string_view name) const
{
    const auto found = _definitions.find(name);
    if (found == _definitions.end())
        return nullptr;
    return std::make_shared<Sound>(Sound{found->second.url});
}

} // namespace vt
