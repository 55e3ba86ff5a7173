#include "platform/tween/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt {

double Animation::totalDuration() const
{
    const double period = lapDuration() + timing.repeatDelay;
    if (timing.repeats < 0 && period > 0)
        return std::numeric_limits<double>::infinity();
    return lapDuration() + std::max(timing.repeats, 0) * period;
}

Animation::LapTime Animation::lapTime(double time) const
{
    const double period = lapDuration() + timing.repeatDelay;
    double lap = period > 0 ? std::floor(time / period) : 0;
    if (timing.repeats >= 0)
        lap = std::min<double>(lap, timing.repeats);
    const double within = time - lap * period;
    return {lap, within >= lapDuration() - TIME_TOLERANCE ? lapDuration() : std::max(within, 0.0)};
}

void Animation::playTo(double time)
{
    if (_state == State::Waiting) {
        _state = State::Playing;
        if (onStart)
            onStart();
    }
    if (isOver())
        return;

    const double end = totalDuration();
    _playhead = render(time >= end - TIME_TOLERANCE ? end : std::max(time, 0.0));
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
