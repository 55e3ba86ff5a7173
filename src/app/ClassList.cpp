#include "app/ClassList.h"

#include "platform/load/ClassRegistry.h"

namespace vt {

void registerClasses() { }

} // namespace vt
