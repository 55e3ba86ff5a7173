/*
 * Reads one index entry, splitting its comma-separated Linkage and Data texts into lists.
 */
#include "core/model/Spritesheet.h"

#include "platform/base/Strings.h"
#include "platform/data/Json.h"

namespace vt {

Spritesheet Spritesheet::fromJson(const Json& entry)
{
    Spritesheet sheet{
        .name = entry["Name"].text(),
        .generalLinkage = entry.requireText("Class"),
        .textureLinkages = split(entry.requireText("Linkage"), ','),
        .frameDataURLs = split(entry.requireText("Data"), ','),
    };
    // Data of "a.xml,b.xml" gives two empty descriptions, so each can be filled in at its
    // address's position.
    sheet.frameDatas.resize(sheet.frameDataURLs.size());
    return sheet;
}

} // namespace vt
