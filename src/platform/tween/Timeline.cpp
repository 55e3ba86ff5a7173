/*
 * Offers a chainable way to fill and configure a shared TimelineAnimation. Tweens and calls both
 * go in through add, at times counted from the start of a lap.
 */
#include "platform/tween/Timeline.h"

#include "platform/tween/TimelineAnimation.h"

namespace vt {

Timeline::Timeline(std::shared_ptr<TimelineAnimation> animation)
    : _animation(std::move(animation))
{
}

void Timeline::add(double time, std::shared_ptr<Animation> item)
{
    _animation->insert(time, std::move(item));
}

Timeline& Timeline::insertCall(double time, std::function<void()> call)
{
    // A bare animation lasts no time, so the first playTo that reaches it also finishes it and
    // makes the call.
    auto item = std::make_shared<Animation>();
    item->onComplete = std::move(call);
    add(time, std::move(item));
    return *this;
}

Timeline& Timeline::appendCall(std::function<void()> call, double delay)
{
    // On a timeline whose last item ends at 1.5, a delay of 0.5 places the call at 2.
    return insertCall(duration() + delay, std::move(call));
}

Timeline& Timeline::delay(double seconds)
{
    _animation->timing.delay = seconds;
    return *this;
}

Timeline& Timeline::repeat(int count)
{
    _animation->timing.repeats = count;
    return *this;
}

Timeline& Timeline::repeatDelay(double seconds)
{
    _animation->timing.repeatDelay = seconds;
    return *this;
}

Timeline& Timeline::onComplete(std::function<void()> call)
{
    _animation->onComplete = std::move(call);
    return *this;
}

double Timeline::duration() const
{
    // One lap only, without repeats or the timeline's own delay.
    return _animation->lapDuration();
}

Timeline::operator AnimationHandle() const
{
    return AnimationHandle(_animation);
}

} // namespace vt
