/*
 * Picks the conversion by the JSON type of the value.
 */
#include "core/utils/LooseJson.h"

#include "platform/base/Numbers.h"
#include "platform/data/Json.h"

#include <algorithm>

namespace vt {

int countOf(const Json& value)
{
    // The text "12.7" gives 12, a text that is no number gives 0, and -3 is raised to 0.
    return std::max(0, truncate(value.isText() ? parseNumber(value.text()).value_or(0) : value.number()));
}

std::string textOf(const Json& value)
{
    return value.isNumber() ? numberText(value.number()) : value.text();
}

} // namespace vt
