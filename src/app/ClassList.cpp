#include "app/ClassList.h"

#include "game/VTGame.h"
#include "platform/load/ClassRegistry.h"

namespace vt {

void registerClasses()
{
    ClassRegistry::instance().add<VTGame, VTView, bool>(VTGame::CLASS_NAME);
}

} // namespace vt
