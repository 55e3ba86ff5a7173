#pragma once

#include <functional>
#include <memory>

namespace vt {

class Tween;

/// What tweens, timelines and delayed calls have in common: a playhead that moves forwards through a delay and one or
/// more laps. Game code sets them up through a TweenScope and does not touch them directly.
class Animation {
public:
    /// Moments closer than this are the same: 0.6 s + 0.9 s must not miss 1.5 s.
    static constexpr double TIME_TOLERANCE = 1e-9;

    struct Timing {
        double delay = 0;
        /// Laps after the first; negative for no end.
        int repeats = 0;
        double repeatDelay = 0;
    };

    Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    virtual ~Animation() = default;

    virtual double lapDuration() const { return 0; }

    /// All laps and the gaps between them, without the delay.
    double totalDuration() const;

    /// Moves the playhead to that long after the end of the delay.
    void playTo(double time);

    /// Makes ready for another lap of the timeline that holds this.
    void rewind();

    /// Visits the tweens in this, and tells of each whether it is moving its target right now.
    virtual void forEachTween(const std::function<void(Tween&, bool isRunning)>& visit, bool isHeld);

    double playhead() const { return _playhead; }
    bool hasStarted() const { return _state != State::Waiting; }
    bool isOver() const { return _state == State::Finished || _state == State::Killed; }
    bool isKilled() const { return _state == State::Killed; }
    void kill() { _state = State::Killed; }

    Timing timing;
    bool isPaused = false;
    std::function<void()> onStart;
    std::function<void()> onComplete;

protected:
    /// Shows the moment. Returns the time reached, which is earlier when a callback paused this on the way.
    virtual double render(double time) { return time; }
    virtual void rewindContent() { }

    /// The lap in which a moment lies, and how far into it; a gap between laps counts as the end of the lap before.
    struct LapTime {
        double lap;
        double time;
    };
    LapTime lapTime(double time) const;

private:
    enum class State { Waiting, Playing, Finished, Killed };

    State _state = State::Waiting;
    double _playhead = 0;
};

} // namespace vt
