/*
 * Puts each animation on the runtime's shared clock and keeps a handle to it, through which
 * release can kill what this scope started. A delayed call is a bare animation whose delay is
 * followed by its completion callback.
 */
#include "platform/tween/TweenScope.h"

#include "platform/Runtime.h"
#include "platform/tween/TimelineAnimation.h"
#include "platform/tween/TweenClock.h"

namespace vt {

namespace {

std::shared_ptr<Animation> makeDelayedCall(double delay, std::function<void()> call)
{
    auto animation = std::make_shared<Animation>();
    animation->timing.delay = delay;
    animation->onComplete = std::move(call);
    return animation;
}

} // namespace

TweenScope::~TweenScope()
{
    release();
}

Timeline TweenScope::timeline()
{
    auto animation = std::make_shared<TimelineAnimation>();
    schedule(animation);
    return Timeline(std::move(animation));
}

AnimationHandle TweenScope::delayedCall(double seconds, std::function<void()> call)
{
    schedule(makeDelayedCall(seconds, std::move(call)));
    return _scheduled.back();
}

AnimationHandle TweenScope::callAfterFrames(int frames, std::function<void()> call)
{
    // The same delay field counts frames here, so 3 means three frames and not three seconds.
    schedule(makeDelayedCall(frames, std::move(call)), true);
    return _scheduled.back();
}

void TweenScope::release()
{
    // The member is emptied before the first kill, so the loop runs over a list that new
    // scheduling cannot change.
    for (const AnimationHandle& animation : std::exchange(_scheduled, {}))
        animation.kill();
}

void TweenScope::schedule(const std::shared_ptr<Animation>& animation, bool countsFrames)
{
    // Handles that are no longer active are dropped here, or a long-lived scope would grow with
    // every call.
    std::erase_if(_scheduled, [](const AnimationHandle& earlier) { return !earlier.isActive(); });
    _scheduled.emplace_back(animation);
    Runtime::shared<TweenClock>().add(animation, countsFrames ? TweenClock::Unit::Frames : TweenClock::Unit::Seconds);
}

void killTweensOf(const Object& target)
{
    Runtime::shared<TweenClock>().forEachTween([&](Tween& tween, bool) {
        if (tween.isOf(target))
            tween.kill();
    });
}

} // namespace vt
