/*
 * Looks each setting up in the current host's settings, keeping no copy.
 */
#include "core/Settings.h"

#include "platform/Runtime.h"
#include "platform/data/Json.h"

namespace vt {

std::string Settings::get(std::string_view key)
{
    return Runtime::current().host().settings()[key].text();
}

} // namespace vt
