/*
 * Locks a weak pointer for each operation, so a handle that is empty or has outlived its animation
 * does nothing and reports inactive.
 */
#include "platform/tween/AnimationHandle.h"

#include "platform/tween/Animation.h"

namespace vt {

AnimationHandle::AnimationHandle(const std::shared_ptr<Animation>& animation)
    : _animation(animation)
{
}

void AnimationHandle::pause() const
{
    if (const auto animation = _animation.lock())
        animation->isPaused = true;
}

void AnimationHandle::resume() const
{
    if (const auto animation = _animation.lock())
        animation->isPaused = false;
}

void AnimationHandle::kill() const
{
    // A kill is final: rewind skips killed animations, so later laps of a timeline leave it ended.
    if (const auto animation = _animation.lock())
        animation->kill();
}

bool AnimationHandle::isActive() const
{
    const auto animation = _animation.lock();
    return animation && !animation->isOver();
}

} // namespace vt
