/*
 * Plays its items lap by lap, stopping at each start and end on the way. render picks the lap to
 * reach, playLapTo steps from one change to the next, and playItems moves the items that are due.
 * A callback that pauses or kills the timeline makes these return early, with _lap and _lapTime at
 * the point reached.
 */
#include "platform/tween/TimelineAnimation.h"

#include <algorithm>

namespace vt {

void TimelineAnimation::insert(double time, std::shared_ptr<Animation> animation)
{
    _items.push_back({time, std::move(animation)});
}

double TimelineAnimation::lapDuration() const
{
    double duration = 0;
    for (const Item& item : _items)
        duration = std::max(duration, item.end());
    return duration;
}

void TimelineAnimation::forEachTween(const std::function<void(Tween&, bool)>& visit, bool isHeld)
{
    for (const Item& item : _items)
        item.animation->forEachTween(visit, isHeld || isPaused || isOver());
}

double TimelineAnimation::render(double time)
{
    const LapTime goal = lapTime(time);
    // Laps before the goal are played to their full length, so a step from lap 0 into lap 2 still
    // makes all the calls of laps 0 and 1.
    while (playLapTo(_lap < goal.lap ? lapDuration() : goal.time)) {
        if (_lap >= goal.lap)
            return time;
        ++_lap;
        rewindItems();
    }
    return _lap * (lapDuration() + timing.repeatDelay) + _lapTime;
}

void TimelineAnimation::rewindContent()
{
    _lap = 0;
    rewindItems();
}

void TimelineAnimation::rewindItems()
{
    _lapTime = 0;
    for (const Item& item : _items)
        item.animation->rewind();
}

bool TimelineAnimation::playLapTo(double time)
{
    do {
        _lapTime = nextChange(time);
        // What is under way arrives first, so that what starts now finds its target in place.
        if (!playItems(true) || !playItems(false))
            return false;
    } while (_lapTime < time);
    return true;
}

bool TimelineAnimation::playItems(bool started)
{
    for (std::size_t i = 0; i < _items.size(); ++i) { // NOLINT(modernize-loop-convert): a callback may add items.
        // A copy, since a callback that adds items may move the vector's storage.
        const Item item = _items[i];
        if (item.animation->isOver() || item.animation->hasStarted() != started
            || item.start() > _lapTime + TIME_TOLERANCE)
            continue;
        item.animation->playTo(_lapTime - item.start());
        if (isPaused || isOver())
            return false;
    }
    return true;
}

double TimelineAnimation::nextChange(double limit) const
{
    double next = limit;
    for (const Item& item : _items) {
        if (item.animation->isOver())
            continue;
        // An item whose start has already passed is due now, not in the past; time in a lap must
        // not run backwards.
        if (!item.animation->hasStarted())
            next = std::min(next, std::max(item.start(), _lapTime));
        else if (item.end() > _lapTime)
            next = std::min(next, item.end());
    }
    // From 0.2 towards 1, with one item ending at 0.5 and another starting at 0.8, the steps are
    // 0.5, 0.8 and 1.
    return next;
}

} // namespace vt
