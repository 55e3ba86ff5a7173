/*
 * Builds a stage from its JSON object. All five values are required, and the unlocked flag is not
 * among them.
 */
#include "core/model/VTStage.h"

#include "platform/base/Numbers.h"
#include "platform/data/Json.h"

namespace vt {

VTStage VTStage::fromJson(const Json& stage)
{
    return {
        .index = truncate(stage.requireNumber("Index")),
        .name = stage.requireText("Name"),
        .image = stage.requireText("Image"),
        .gold = truncate(stage.requireNumber("Gold")),
        .silver = truncate(stage.requireNumber("Silver")),
    };
}

} // namespace vt
