/*
 * Each input first updates the position, the dragged sprite and the hovered path, and only then
 * sends DOWN, MOVE or UP. The hovered path is kept as weak pointers and, step for step, as
 * addresses, and both lists change together. Sprites are noted weakly because a listener may drop
 * them between two events; send() passes over those that have died.
 */
#include "platform/display/PointerTracker.h"

#include <algorithm>

namespace vt {

namespace {

bool pathHolds(const std::vector<std::weak_ptr<Sprite>>& path, const std::weak_ptr<Sprite>& sprite)
{
    return std::any_of(path.begin(), path.end(), [&sprite](const auto& step) { return step.lock() == sprite.lock(); });
}

} // namespace

PointerTracker::PointerTracker(Sprite& root)
    : _root(root)
{
}

void PointerTracker::handle(const PointerInput& input)
{
    using Phase = PointerInput::Phase;

    // Leaving keeps the last position, which OUT and ROLL_OUT then report.
    _isPresent = input.phase != Phase::Leave;
    if (_isPresent) {
        _position = input.position;
        // Before the hover search, so that it finds the dragged sprite at its new place.
        moveDragged();
    }
    updateHover();

    if (input.phase == Phase::Down)
        press();
    else if (input.phase == Phase::Move)
        send(target(), PointerEvent::MOVE);
    else if (input.phase == Phase::Up)
        release();

    // A lifted finger hovers over nothing, so OUT and ROLL_OUT follow UP and CLICK.
    if (input.isTouch && !_isDown) {
        _isPresent = false;
        updateHover();
    }
}

void PointerTracker::updateHover()
{
    Sprite* const found = _isPresent ? targetSprite() : nullptr;
    if (isHovered(found))
        return;

    Path path;
    _hoveredSprites.clear();
    for (Sprite* sprite = found; sprite; sprite = sprite->parent()) {
        path.push_back(shared(*sprite));
        _hoveredSprites.push_back(sprite);
    }

    const auto targetOf = [](const Path& of) { return of.empty() ? nullptr : of.front().lock(); };
    // The new path is in place before any listener runs, so a nested call compares with it. Going
    // from A to B under one parent sends OUT and ROLL_OUT to A, then ROLL_OVER and OVER to B, and
    // no roll event to the parent.
    Path before = std::exchange(_hovered, path);
    const bool hasNewTarget = targetOf(before) != targetOf(path);

    if (hasNewTarget)
        send(targetOf(before), PointerEvent::OUT);
    for (const auto& sprite : before) {
        if (!pathHolds(path, sprite))
            send(sprite, PointerEvent::ROLL_OUT, false);
    }
    for (auto sprite = path.rbegin(); sprite != path.rend(); ++sprite) {
        if (!pathHolds(before, *sprite))
            send(*sprite, PointerEvent::ROLL_OVER, false);
    }
    if (hasNewTarget)
        send(targetOf(path), PointerEvent::OVER);
}

bool PointerTracker::isHovered(const Sprite* target) const
{
    // Nearly always the pointer stays over the same things, so this is asked without locking any of them: a sprite
    // that is still alive at the address that the path noted is the one that it noted.
    std::size_t step = 0;
    for (const Sprite* sprite = target; sprite; sprite = sprite->parent(), ++step) {
        if (step == _hoveredSprites.size() || _hoveredSprites[step] != sprite || _hovered[step].expired())
            return false;
    }
    return step == _hoveredSprites.size();
}

bool PointerTracker::wantsHandCursor() const
{
    return std::any_of(_hovered.begin(), _hovered.end(), [](const auto& step) {
        const auto sprite = step.lock();
        return sprite && sprite->handCursor();
    });
}

void PointerTracker::startDrag(Sprite& sprite, const Rect& limits)
{
    // The grip is measured in the parent's coordinates: a pointer at 50 on a sprite at 30 gives
    // 20, and a pointer at 70 later puts the sprite at 50.
    const Point pointer = sprite.parent() ? sprite.parent()->globalToLocal(_position) : _position;
    _drag = {shared(sprite), pointer - sprite.position(), limits};
}

void PointerTracker::stopDrag(const Sprite& sprite)
{
    if (_drag.sprite.lock().get() == &sprite)
        _drag = {};
}

Sprite* PointerTracker::targetSprite() const
{
    Sprite* found = _root.pointerTargetAt(_position);
    return found ? found : &_root;
}

std::shared_ptr<Sprite> PointerTracker::target() const
{
    return shared(*targetSprite());
}

void PointerTracker::press()
{
    _isDown = true;
    _pressed = target();
    send(_pressed, PointerEvent::DOWN);
}

void PointerTracker::release()
{
    _isDown = false;
    const auto pressed = std::exchange(_pressed, {}).lock();
    // Settled before UP goes out, so a listener that moves things does not change who gets CLICK.
    // A pressed sprite that has died is null and matches nothing.
    const auto released = target();
    send(released, PointerEvent::UP);
    if (released == pressed)
        send(released, PointerEvent::CLICK);
}

void PointerTracker::moveDragged() const
{
    const auto sprite = _drag.sprite.lock();
    if (!sprite || !sprite->parent())
        return;

    const Point wanted = sprite->parent()->globalToLocal(_position) - _drag.grip;
    const Rect& limits = _drag.limits;
    // The lower limit is applied last, so it wins if the limits have a negative size. Limits from
    // 10 to 110 turn 130 into 110.
    sprite->setPosition(std::max(limits.x, std::min(wanted.x, limits.right())),
                        std::max(limits.y, std::min(wanted.y, limits.bottom())));
}

void PointerTracker::send(const std::weak_ptr<Sprite>& receiver, EventType<PointerEvent> type, bool bubbles) const
{
    if (const auto sprite = receiver.lock())
        sprite->dispatch(PointerEvent(type, bubbles, sprite->globalToLocal(_position), _isDown));
}

} // namespace vt
