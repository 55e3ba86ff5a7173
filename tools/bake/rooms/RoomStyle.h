#pragma once

#include "bake/common/Colour.h"
#include "bake/common/Task.h"
#include "game/level/LevelData.h"

// How a venue is painted, read from art/rooms/VENUE/style.json. Drawings are named by their path below art/rooms,
// and one unit of a drawing is one level unit.

namespace vt::bake {

inline const Path ROOM_ART = "art/rooms";

/// What one floor linkage looks like.
struct FloorStyle {
    enum class Fit {
        Tile,    ///< repeated from the area's corner
        Frame,   ///< its margin goes round the area, and its middle is repeated a whole number of times
        Stretch, ///< stretched over the area
        Stand,   ///< upright on the middle of the area's front edge
        Hang,    ///< on the back wall, above the middle of the area
    };

    std::string art;
    Fit fit = Fit::Tile;
    double margin = 0;
    /// Lies in the middle, undistorted.
    std::string emblem;
    /// The drawings' `currentColor`, unless the element has its own.
    std::string colour;
};

/// Things that stand on a wall's top.
struct OrnamentStyle {
    std::vector<std::string> art;
    double spacing = 0;
    /// How far each may stray from its place, and the share of places that are taken.
    double scatter = 0;
    double chance = 1;
};

/// Ropes or bars between posts, along the middle of a wall.
struct RailStyle {
    std::string post;
    double spacing = 0;
    std::vector<double> heights;
    double thickness = 0;
    double sag = 0;
    Colour colour;
};

/// What one kind of wall looks like.
struct WallStyle {
    /// A tall wall reaches the top of the picture, whatever its height says.
    bool isTall = false;
    double height = 0;
    std::string face;
    /// For faces too short to show the usual one.
    std::string end;
    std::string top;
    Colour rim;
    double rimWidth = 0;
    Colour outline;
    OrnamentStyle ornaments;
    RailStyle rail;

    bool isLowerThan(const WallStyle& other) const { return !isTall && (other.isTall || height < other.height); }
};

struct RoomStyle {
    /// The style of the venue whose "stages" begins the level's logic, laid over art/rooms/common.
    static RoomStyle load(Task& task, const LevelData& level);

    // Both throw DataError, with the names that there are, for an unknown one.
    const FloorStyle& floor(const std::string& linkage) const;
    const WallStyle& wall(const std::string& kind) const;

    std::map<std::string, FloorStyle> floors;
    std::map<std::string, WallStyle> walls;
    std::string usualWall;

    /// What surrounds the room, from back to front, and what shines there after `dusk` has dimmed it.
    std::vector<FloorData> outside;
    std::vector<FloorData> outsideLights;
    Colour dusk;
    /// Runs along the top of the picture.
    std::string horizon;

    /// Stretched over the room's floor.
    std::string lighting;
    Colour shadow;

    /// What hangs on this stage's back wall, from left to right, and on the side walls, from the back.
    std::vector<std::string> backHangings;
    std::vector<std::string> sideHangings;
};

} // namespace vt::bake
