#pragma once

#include <string>

namespace vt {

class Json;

/// One of a venue's stages, with what the player has achieved in it.
struct VTStage {
    /// Throws DataError for an object of another shape.
    static VTStage fromJson(const Json& stage);

    int index = 0;
    std::string name;
    std::string image;
    /// A time in seconds must lie strictly below these to earn the trophy.
    int gold = 0;
    int silver = 0;
    bool unlocked = false;
    /// The latest finishing time; 0 until there is one.
    int score = 0;
};

} // namespace vt
