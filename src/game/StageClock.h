#pragma once

#include <optional>

namespace vt {

/// The time that a stage has been played for: wall-clock time without the stopped periods, plus the penalties.
class StageClock {
public:
    /// Runs from zero.
    void start();

    /// Both do nothing when the clock is already in that state.
    void stop();
    void resume();

    void addPenalty(int seconds);

    /// Begins a frame and gives the seconds since the previous one.
    double beginFrame();

    /// Whole seconds, as of the latest beginFrame().
    int elapsedSeconds() const;

private:
    double _startStamp = 0;
    double _lastStamp = 0;
    std::optional<double> _pauseStamp;
};

} // namespace vt
