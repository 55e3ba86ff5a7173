#pragma once

#include "platform/tween/TweenBuilder.h"

namespace vt {

class TimelineAnimation;

/// Fills a timeline that has just been scheduled with tweens and calls. An item with a delay starts that much after
/// its time, and items due at the same moment run in the order in which they were added. Copies share the timeline;
/// to keep control of it afterwards, keep it as an AnimationHandle.
class Timeline {
public:
    explicit Timeline(std::shared_ptr<TimelineAnimation> animation);

    template <class T>
    TweenBuilder<T> insert(double time, T& target, double duration)
    {
        auto tween = std::make_shared<Tween>(target, duration);
        add(time, tween);
        return {target, std::move(tween)};
    }

    /// Starts at the end of the timeline as built so far.
    template <class T>
    TweenBuilder<T> append(T& target, double seconds)
    {
        return insert(duration(), target, seconds);
    }

    Timeline& insertCall(double time, std::function<void()> call);
    Timeline& appendCall(std::function<void()> call, double delay = 0);

    Timeline& delay(double seconds);
    /// Laps after the first; -1 for no end.
    Timeline& repeat(int count);
    Timeline& repeatDelay(double seconds);
    Timeline& onComplete(std::function<void()> call);

    /// The end of the last item.
    double duration() const;

    operator AnimationHandle() const;

private:
    void add(double time, std::shared_ptr<Animation> item);

    std::shared_ptr<TimelineAnimation> _animation;
};

} // namespace vt
