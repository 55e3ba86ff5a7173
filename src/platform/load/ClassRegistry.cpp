/*
 * Hands out the class registry that Runtime::shared keeps for this type.
 */
#include "platform/load/ClassRegistry.h"

#include "platform/Runtime.h"

namespace vt {

ClassRegistry& ClassRegistry::instance()
{
    return Runtime::shared<ClassRegistry>();
}

} // namespace vt
