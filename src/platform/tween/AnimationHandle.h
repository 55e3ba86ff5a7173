#pragma once

#include <memory>

namespace vt {

class Animation;

/// Controls a tween, timeline or delayed call without owning it. Every operation does nothing once that is over.
class AnimationHandle {
public:
    AnimationHandle() = default;
    explicit AnimationHandle(const std::shared_ptr<Animation>& animation);

    void pause() const;
    void resume() const;

    /// Ends it where it stands; its completion is not called.
    void kill() const;

    /// True while it waits, plays or is paused.
    bool isActive() const;

private:
    std::weak_ptr<Animation> _animation;
};

} // namespace vt
