#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vt::bench {

/// The busiest stage's frame beside the cheapest frames that the renderer can draw, all in milliseconds.
struct FrameTimes {
    std::vector<int> playable;
    int busiestStage = 0;
    std::size_t quads = 0;
    double gameFrame = 0;
    double clearFrame = 0;
    double quadFrame = 0;
    /// The most that one frame took, while the heroine walks and while she stands.
    int drawCalls = 0;
    int standingDrawCalls = 0;
};

/// The slowest of the stages.
struct StageFigure {
    int stage = 0;
    double value = 0;
};

/// What is alive in a runtime.
struct Census {
    std::size_t nodes = 0;
    std::size_t tweens = 0;
    std::size_t listeners = 0;
    std::size_t textureBytes = 0;

    friend bool operator==(const Census&, const Census&) = default;
};

/// Loads every stage in the web page's window to find the one that draws the most quads, and times its frames.
FrameTimes measureFrames();

/// Virtual seconds over real seconds while each stage is played without drawing; the slowest stage.
StageFigure measurePlaySpeed(const std::vector<int>& stages);

/// Real seconds from the making of the game screen to "MazeReady" on a high-density phone; the slowest stage.
StageFigure measureStageReady(const std::vector<int>& stages);

/// Megabytes of the process's high-water mark above that of an empty window, after playing every stage. Density 2 is
/// a high-density phone. Run it in a process of its own, since the mark never falls.
double measurePeakMemory(int density, const std::vector<int>& stages);

/// What is alive after the first round of a stage and four popovers, and after fifty such rounds.
std::vector<Census> measureLeftovers(const std::vector<int>& stages, int rounds);

} // namespace vt::bench
