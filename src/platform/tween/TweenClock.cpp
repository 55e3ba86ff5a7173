/*
 * Keeps a running total of elapsed time for each animation, in seconds or frames, and on each
 * advance plays it to that total less its delay. Entries whose animation is over leave only at the
 * end of a pass, so indexes hold while callbacks run.
 */
#include "platform/tween/TweenClock.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace vt {

double TweenClock::reading(Unit unit)
{
    const Runtime& runtime = Runtime::current();
    return unit == Unit::Seconds ? runtime.now() / 1000 : static_cast<double>(runtime.frameCount());
}

void TweenClock::add(std::shared_ptr<Animation> animation, Unit unit)
{
    _entries.push_back({std::move(animation), unit, reading(unit)});
}

void TweenClock::advance()
{
    // Callbacks add entries; those wait for the next tick.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer and the fresh indexing stay valid when a callback adds an entry and
        // the vector reallocates.
        const auto animation = _entries[i].animation;
        const double now = reading(_entries[i].unit);
        // The reading is stored even for a paused animation, so time spent paused is never added.
        const double step = now - std::exchange(_entries[i].lastReading, now);
        if (animation->isOver() || animation->isPaused)
            continue;

        _entries[i].elapsed += step;
        const double time = _entries[i].elapsed - animation->timing.delay;
        if (time < -Animation::TIME_TOLERANCE)
            continue;
        // An animation that pauses while playing has its total set back to its playhead: with a
        // delay of 1 and a playhead of 2, a total of 3.4 becomes 3.
        animation->playTo(time);
        if (animation->isPaused)
            _entries[i].elapsed = animation->timing.delay + animation->playhead();
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.animation->isOver(); });
}

void TweenClock::forEachTween(const std::function<void(Tween&, bool)>& visit)
{
    for (const Entry& entry : _entries)
        entry.animation->forEachTween(visit, false);
}

std::size_t TweenClock::animationCount() const
{
    return std::count_if(_entries.begin(), _entries.end(),
                         [](const Entry& entry) { return !entry.animation->isOver(); });
}

} // namespace vt
