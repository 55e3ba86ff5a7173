/*
 * Writes a target's properties along tracks as the playhead advances. The first render takes over
 * from rival tweens, found through the shared TweenClock, and fixes the start values. Each render
 * then turns lap time into eased progress, sets the tracks that are not replaced and calls
 * onUpdate.
 */
#include "platform/tween/Tween.h"

#include "platform/Runtime.h"
#include "platform/tween/TweenClock.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

double valueOnTrack(const Tween::Track& track, double share)
{
    if (share == 1)
        return track.end;
    const double start = track.start.value_or(0);
    if (!track.control)
        return start + (track.end - start) * share;
    const double rest = 1 - share;
    // From 0 to 40 with control 100, half way gives 50 + 10 = 60.
    return rest * rest * start + 2 * rest * share * *track.control + share * share * track.end;
}

} // namespace

Tween::Tween(Object& target, double duration)
    : _target(target.weak_from_this())
    , _duration(duration > 0 ? duration : 0)
{
}

void Tween::forEachTween(const std::function<void(Tween&, bool)>& visit, bool isHeld)
{
    visit(*this, hasStarted() && !isOver() && !isPaused && !isHeld);
}

double Tween::render(double time)
{
    const auto target = _target.lock();
    if (!target) {
        // Killed rather than finished, so playTo returns before onComplete.
        kill();
        return time;
    }
    if (!std::exchange(_hasTakenOver, true))
        takeOver(*target);

    const LapTime position = lapTime(time);
    double progress = _duration > 0 ? position.time / _duration : 1;
    if (isYoyo && std::fmod(position.lap, 2) == 1)
        progress = 1 - progress;
    // The ends bypass the easing, so that rounding in a curve cannot keep a track from landing
    // exactly on its end value.
    const double share = progress == 0 || progress == 1 ? progress : easing(progress);

    for (const Track& track : _tracks) {
        if (!track.isReplaced)
            track.set(valueOnTrack(track, share));
    }
    if (onUpdate)
        onUpdate();
    return time;
}

void Tween::takeOver(const Object& target)
{
    // Rivals give up the shared properties before this tween reads its start values. Tweens that
    // are waiting or paused are left alone.
    Runtime::shared<TweenClock>().forEachTween([&](Tween& other, bool isRunning) {
        if (&other == this || !isRunning || !other.isOf(target))
            return;
        for (const Track& track : _tracks)
            other.giveUp(track.property);
    });

    for (Track& track : _tracks) {
        const double start = track.start ? *track.start : track.get();
        track.start = start;
        // Done once, at the first start: by 10 from a property at 30 makes the end 40, and later
        // laps keep it.
        if (track.isRelative)
            track.end += start;
    }
}

void Tween::giveUp(std::string_view property)
{
    for (Track& track : _tracks)
        track.isReplaced = track.isReplaced || track.property == property;
    // A tween without tracks is spared, since it has nothing to lose and may exist for its
    // callbacks.
    if (!_tracks.empty()
        && std::all_of(_tracks.begin(), _tracks.end(), [](const Track& track) { return track.isReplaced; }))
        kill();
}

} // namespace vt
