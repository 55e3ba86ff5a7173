#pragma once

#include "game/GameConstants.h"
#include "platform/base/Geometry.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The records of one stage. Lengths are level units unless said otherwise: x to the right, y towards the viewer.

namespace vt {

/// How far each animation's drawing is moved from the bottom centre, in screen pixels, by the animation's id.
using AnimationOffsets = std::map<std::string, Point, std::less<>>;

struct WallData {
    /// The maze thickens a wall to this many pixels.
    static constexpr int THINNEST = 20;

    Rect area;
    /// How the room painter draws it; the game does not care.
    std::string kind;

    /// What it blocks at density 1.
    Rect footprint() const
    {
        return {area.x, area.y, area.width < THINNEST ? THINNEST : area.width,
                area.height < THINNEST ? THINNEST : area.height};
    }
};

/// A rug, mat or zone, which only the room painter reads.
struct FloorData {
    std::string linkage;
    Rect area;
    /// "#RRGGBB" in place of the linkage's own colour, or empty.
    std::string colour;
};

struct PickupData {
    std::string linkage;
    Point anchor;
    bool isDistraction = false;
};

/// The names that all pickups of one linkage share.
struct PickupKind {
    std::string displayName;
    /// Goes directly before the name, so it carries its own space.
    std::string article;
};

/// What all props of one linkage share.
struct PropKind {
    std::string displayName;
    /// Relative to the prop's anchor. A prop may give its own, so that a blocker fits the gap that it shuts.
    std::optional<Rect> blockingRect;
    bool isProjectile = false;
    AnimationOffsets animations;

    /// Drawn from the sprite sheet that its linkage names, not from the props atlas.
    bool isAnimated() const { return !animations.empty(); }
};

/// How the heroine approaches a prop.
enum class Trigger { None, Point, Area, Touch, Custom };

struct PropData {
    static constexpr int NO_GROUP = -1;

    std::string linkage;
    PropKind kind;
    Point anchor;

    Trigger trigger = Trigger::None;
    std::string interactionId;
    /// Absolute; always there for Trigger::Custom.
    std::optional<Rect> triggerArea;
    std::string generalUses;
    bool singlePurpose = false;
    bool assumeDirect = false;

    /// Screen pixels.
    Point imageOffset;
    bool isFlipped = false;
    bool isVisible = true;
    int groupDepth = NO_GROUP;
    std::string action;

    Point gridPosition;
    /// The grid cells that it may be nudged left, right, up and down; empty or four numbers.
    std::vector<int> movable;

    /// Each leg is relative to the end of the one before. Only a patrol has any.
    std::vector<Point> route;
    int radius = GameConstants::PATROLLER_RADIUS;

    bool isPatrol() const { return !route.empty(); }
};

struct LevelData {
    int id = 0;
    std::string logic;
    Point start;
    int width = 0;
    int height = 0;
    Rect endArea;

    // Screen pixels, at a scene 960 wide.
    double scrollMin = 0;
    double scrollMax = 0;
    double scrollMaxY = 0;
    int scrollableWidth = 0;

    std::string prerender;
    std::string url;
    std::string distractionAnimation;

    std::vector<WallData> walls;
    std::vector<FloorData> floors;
    std::vector<PickupData> pickups;
    std::vector<PropData> props;
};

} // namespace vt
