/*
 * Builds a help page from its JSON object. Title, Image and Layout are required; Body and
 * ImageOffset are read without that demand.
 */
#include "core/model/VTHelpPage.h"

#include "platform/data/Json.h"

namespace vt {

VTHelpPage VTHelpPage::fromJson(const Json& page)
{
    const Json& offset = page["ImageOffset"];
    return {
        .title = page.requireText("Title"),
        .body = page["Body"].text(),
        .image = page.requireText("Image"),
        .imageOffset = {offset["Width"].number(), offset["Height"].number()},
        .layout = page.requireText("Layout"),
    };
}

} // namespace vt
