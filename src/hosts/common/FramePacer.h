#pragma once

#include <optional>

namespace vt {

/// Turns the display's refreshes, at whatever rate they come, into ticks at the stage's frame rate.
class FramePacer {
public:
    /// After a longer pause the game goes on from where it was, rather than racing to catch up.
    static constexpr int MAX_TICKS_PER_REFRESH = 4;

    /// How many ticks to run now.
    int ticksDue(double nowMilliseconds, int frameRate);

private:
    std::optional<double> _lastRefresh;
    double _ticksOwed = 1;
};

} // namespace vt
