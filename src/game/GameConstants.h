#pragma once

namespace vt {

/// The game's tuning values.
struct GameConstants {
    /// The scene that the stages are composed for, in pixels.
    static constexpr int STANDALONE_W = 960;
    static constexpr int STANDALONE_H = 550;

    /// Level units a second.
    static constexpr double PLAYER_SPEED_X = 285;
    static constexpr double PLAYER_SPEED_Y = 330;
    /// Level units a frame.
    static constexpr double PROJECTILE_SPEED = 25;

    /// Level units.
    static constexpr double PLAYER_W = 32;
    static constexpr int PATROLLER_RADIUS = 70;
    static constexpr double INTERACTION_RADIUS = 50;

    /// Pixels at density 1.
    static constexpr double WALL_HEIGHT = 9;

    /// Shares of the loading bar.
    static constexpr double LOAD_PORTION_CORE = 0.3;
    static constexpr double LOAD_PORTION_LEVEL = 0.45;
    static constexpr double LOAD_PORTION_BG = 0.25;

    /// Seconds.
    static constexpr int TIME_PENALTY = 10;
    static constexpr int DISABLE_TIME = 15;
};

} // namespace vt
