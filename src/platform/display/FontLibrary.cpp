/*
 * Keeps fonts by name and hands out shared ownership, so a font still held outlives its
 * replacement.
 */
#include "platform/display/FontLibrary.h"

#include "platform/Runtime.h"
#include "platform/display/Font.h"

namespace vt {

FontLibrary& FontLibrary::instance()
{
    return Runtime::shared<FontLibrary>();
}

void FontLibrary::add(const std::string& name, std::string bytes)
{
    // The font is built first, so if that throws, map and revision stay as they were.
    _fonts.insert_or_assign(name, std::make_shared<Font>(std::move(bytes)));
    ++_revision;
}

std::shared_ptr<const Font> FontLibrary::find(std::string_view name) const
{
    auto found = _fonts.find(name);
    if (found == _fonts.end())
        found = _fonts.find(FALLBACK);
    return found == _fonts.end() ? nullptr : found->second;
}

} // namespace vt
