/*
 * Writes an actor's stage directions onto a timeline as tweens and calls, each placed at the
 * moment held in _time. Moves push that moment on by their length, while poses, sounds and other
 * calls leave it alone, so they start together with whatever is written next. Nothing acts on the
 * actor while the directions are being written.
 */
#include "game/script/Direction.h"

#include "game/script/StageLogicMediator.h"
#include "platform/base/DataError.h"

namespace vt {

// Actor, mediator and list are kept as plain pointers and end up in the timeline's calls, so they
// must outlive those calls.
Direction::Direction(Prop& actor, Timeline timeline, StageLogicMediator& mediator, const PropList& props)
    : _actor(&actor)
    , _timeline(std::move(timeline))
    , _mediator(&mediator)
    , _props(&props)
{
}

Direction& Direction::at(double time)
{
    _time = time;
    return *this;
}

Direction& Direction::play(std::string_view action)
{
    // The name is copied, since the view may be gone when the timeline gets there.
    return pose([action = std::string(action)](AnimatedProp& figure) { figure.play(action); });
}

Direction& Direction::mirror()
{
    return pose(&AnimatedProp::flip);
}

Direction& Direction::faceRight()
{
    return pose(&AnimatedProp::flipPositive);
}

Direction& Direction::faceLeft()
{
    return pose(&AnimatedProp::flipNegative);
}

Direction& Direction::walk(Point offset, double seconds)
{
    return slide(offset, seconds, Ease::linear);
}

Direction& Direction::walkTo(Point place, double seconds)
{
    move(seconds).to(Prop::ANCHOR_X, place.x).to(Prop::ANCHOR_Y, place.y);
    return *this;
}

Direction& Direction::walkToPlace(Point fromStart, double seconds, Easing easing)
{
    // Reckoned from the starting anchor and not the present one, so repeated trips do not add up
    // small errors.
    const Point place = _actor->startingAnchor() + fromStart;
    move(seconds, easing).to(Prop::ANCHOR_X, place.x).to(Prop::ANCHOR_Y, place.y);
    return *this;
}

Direction& Direction::walkToRow(double offsetX, double y, double seconds)
{
    move(seconds).by(Prop::ANCHOR_X, offsetX).to(Prop::ANCHOR_Y, y);
    return *this;
}

Direction& Direction::slide(Point offset, double seconds, Easing easing)
{
    move(seconds, easing).by(Prop::ANCHOR_X, offset.x).by(Prop::ANCHOR_Y, offset.y);
    return *this;
}

Direction& Direction::sound(std::string_view name)
{
    return call([mediator = _mediator, name = std::string(name)] { mediator->playSound(name); });
}

Direction& Direction::refreshBounds()
{
    // The list is read when the call runs, and so shows the props as they are then. The lambda
    // holds the pointers and not this Direction, which may be a temporary.
    return call([mediator = _mediator, props = _props] { mediator->refreshBounds(*props); });
}

Direction& Direction::call(std::function<void()> call)
{
    _timeline.insertCall(_time, std::move(call));
    return *this;
}

Direction& Direction::settle()
{
    return call([mediator = _mediator, actor = _actor] { mediator->removeMover(*actor); });
}

TweenBuilder<Prop> Direction::move(double seconds, Easing easing)
{
    TweenBuilder<Prop> tween = _timeline.insert(_time, *_actor, seconds);
    // The tween is inserted before the time moves on: at 2 with 0.5 seconds it starts at 2, and
    // the next direction falls at 2.5.
    wait(seconds);
    return tween.ease(easing);
}

Direction& Direction::pose(std::function<void(AnimatedProp&)> change)
{
    // Checked while the directions are written, so a wrong actor throws here and not in the middle
    // of a scene.
    auto* figure = dynamic_cast<AnimatedProp*>(_actor);
    if (!figure)
        throw DataError(_actor->linkage() + " is not animated");
    return call([figure, change = std::move(change)] { change(*figure); });
}

} // namespace vt
