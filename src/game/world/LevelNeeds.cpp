/*
 * Decides which props are drawn from sprite sheets, lists those sheets for loading, and looks up
 * everything the level names before the stage is built.
 */
#include "game/world/LevelNeeds.h"

#include "game/VTGameUI.h"
#include "game/assets/GameAssets.h"
#include "platform/base/DataError.h"
#include "platform/load/ClassRegistry.h"

#include <algorithm>

namespace vt {

namespace {

// A patrol needs a sheet whatever its kind; any other projectile does not, even when animated.
// This has to agree with the choice of class in makeProp().
bool isDrawnFromSheet(const PropData& prop)
{
    return prop.isPatrol() || (prop.kind.isAnimated() && !prop.kind.isProjectile);
}

} // namespace

std::vector<std::string> sheetsNeededBy(const LevelData& level)
{
    std::vector<std::string> sheets;
    for (const PropData& prop : level.props) {
        // Linkages A, B, A give A, B.
        if (isDrawnFromSheet(prop) && std::find(sheets.begin(), sheets.end(), prop.linkage) == sheets.end())
            sheets.push_back(prop.linkage);
    }
    return sheets;
}

void checkLevelNeeds(const LevelData& level)
{
    if (!ClassRegistry::instance().has(level.logic))
        throw DataError("there is no script " + level.logic);
    for (const PropData& prop : level.props) {
        // The results are dropped; the lookups are made for the error they throw.
        if (isDrawnFromSheet(prop))
            GameAssets::describedSheet(prop.linkage);
        else
            VTGameUI::getPropTexture(prop.linkage);
    }
}

} // namespace vt
