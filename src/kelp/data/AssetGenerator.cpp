/*
 * Answers name lookups by searching the list that getAssetNames() builds anew for each call.
 */
#include "kelp/data/AssetGenerator.h"

#include <algorithm>

namespace vt {

bool AssetGenerator::hasAsset(std::string_view name) const
{
    const std::vector<std::string> names = getAssetNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace vt
