#pragma once

#include "platform/tween/Timeline.h"

namespace vt {

/// Where all timed work is scheduled. Whoever schedules owns a scope, and releasing or destroying it cancels what is
/// still pending, so callbacks may capture their owner's `this`. Nothing scheduled runs before the tween clock next
/// advances.
class TweenScope {
public:
    TweenScope() = default;
    TweenScope(const TweenScope&) = delete;
    TweenScope& operator=(const TweenScope&) = delete;
    ~TweenScope();

    /// When it starts, the tween takes its properties over from any tween that is moving them.
    template <class T>
    TweenBuilder<T> tween(T& target, double duration)
    {
        auto tween = std::make_shared<Tween>(target, duration);
        schedule(tween);
        return {target, std::move(tween)};
    }

    Timeline timeline();
    AnimationHandle delayedCall(double seconds, std::function<void()> call);
    AnimationHandle callAfterFrames(int frames, std::function<void()> call);

    /// Cancels everything scheduled so far. The scope can be used again.
    void release();

private:
    void schedule(const std::shared_ptr<Animation>& animation, bool countsFrames = false);

    std::vector<AnimationHandle> _scheduled;
};

/// Ends every tween of the target where it stands, whoever scheduled it and whether or not it has started.
void killTweensOf(const Object& target);

} // namespace vt
