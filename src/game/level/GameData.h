#pragma once

#include "game/level/LevelData.h"

#include <string_view>
#include <variant>

namespace vt {

class Xml;

/// The level data file, parsed once. A faulty level is only reported when it is asked for, so the others stay playable.
class GameData {
public:
    /// No levels.
    GameData() = default;
    explicit GameData(const Xml& root);

    int levelCount() const { return static_cast<int>(_levels.size()); }

    /// By stage index. Throws DataError, naming the level and the element, for a faulty or missing level.
    const LevelData& level(int index) const;

    /// Empty names for an unknown linkage.
    PickupKind pickupKind(std::string_view linkage) const;

    /// The display name; empty for an unknown linkage.
    std::string propName(std::string_view linkage) const;

    const AnimationOffsets& playerAnimations() const { return _playerAnimations; }

private:
    using Fault = std::string;

    std::vector<std::variant<LevelData, Fault>> _levels;
    std::map<std::string, PickupKind, std::less<>> _pickupKinds;
    std::map<std::string, std::string, std::less<>> _propNames;
    AnimationOffsets _playerAnimations;
};

} // namespace vt
