/*
 * Drives an animation from waiting through playing to finished, with the drawing of each moment
 * left to render. playTo clamps the time, runs the callbacks and moves the playhead; rewind
 * returns it to waiting, unless it was killed.
 */
#include "platform/tween/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt {

// A timeline works out its lap from all that it holds, each time it is asked; hence it is asked once here.
double Animation::totalDuration() const
{
    const double duration = lapDuration();
    const double period = duration + timing.repeatDelay;
    if (timing.repeats < 0 && period > 0)
        return std::numeric_limits<double>::infinity();
    return duration + std::max(timing.repeats, 0) * period;
}

Animation::LapTime Animation::lapTime(double time) const
{
    const double duration = lapDuration();
    const double period = duration + timing.repeatDelay;
    double lap = period > 0 ? std::floor(time / period) : 0;
    // The cap keeps the very end in the last lap: with duration 1, no gap and 2 repeats, time 3
    // gives lap 2 at 1, not lap 3 at 0.
    if (timing.repeats >= 0)
        lap = std::min<double>(lap, timing.repeats);
    const double within = time - lap * period;
    return {lap, within >= duration - TIME_TOLERANCE ? duration : std::max(within, 0.0)};
}

void Animation::playTo(double time)
{
    if (_state == State::Waiting) {
        _state = State::Playing;
        if (onStart)
            onStart();
    }
    // Asked after onStart, which may have killed this.
    if (isOver())
        return;

    const double end = totalDuration();
    _playhead = render(time >= end - TIME_TOLERANCE ? end : std::max(time, 0.0));
    // Callbacks inside render may have killed, paused or lengthened this, so the end is worked out
    // again before it counts as finished.
    if (isOver() || isPaused || _playhead < totalDuration())
        return;
    _state = State::Finished;
    if (onComplete)
        onComplete();
}

void Animation::rewind()
{
    if (isKilled())
        return;
    _state = State::Waiting;
    _playhead = 0;
    rewindContent();
}

void Animation::forEachTween(const std::function<void(Tween&, bool)>&, bool) { }

} // namespace vt
