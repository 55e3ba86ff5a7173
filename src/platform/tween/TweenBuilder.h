#pragma once

#include "platform/tween/AnimationHandle.h"
#include "platform/tween/Property.h"
#include "platform/tween/Tween.h"

namespace vt {

/// Describes a tween of a T that has just been scheduled:
/// `_tweens.tween(*card, 0.3).to(Node::Y, 40).from(Node::AUTO_ALPHA, 0).ease(Ease::backOut).delay(0.1);`
/// Assign it to an AnimationHandle to keep control of the tween.
template <class T>
class TweenBuilder {
public:
    TweenBuilder(T& target, std::shared_ptr<Tween> tween)
        : _target(&target)
        , _tween(std::move(tween))
    {
    }

    template <class Owner>
    TweenBuilder& to(const Property<Owner>& property, double value)
    {
        return add(property, {.end = value});
    }

    /// Moves by an amount from wherever the property stands when the tween starts.
    template <class Owner>
    TweenBuilder& by(const Property<Owner>& property, double amount)
    {
        return add(property, {.end = amount, .isRelative = true});
    }

    /// Jumps to the value now, whatever the delay, and comes back to the present one.
    template <class Owner>
    TweenBuilder& from(const Property<Owner>& property, double value)
    {
        add(property, {.end = property.get(*_target), .start = value});
        property.set(*_target, value);
        return *this;
    }

    /// One coordinate of a quadratic Bezier curve.
    template <class Owner>
    TweenBuilder& curveTo(const Property<Owner>& property, double control, double value)
    {
        return add(property, {.end = value, .control = control});
    }

    /// Ease::quadOut unless given.
    TweenBuilder& ease(Easing easing) { return assign(_tween->easing, easing); }
    TweenBuilder& delay(double seconds) { return assign(_tween->timing.delay, seconds); }

    /// Laps after the first; -1 for no end.
    TweenBuilder& repeat(int count) { return assign(_tween->timing.repeats, count); }
    TweenBuilder& repeatDelay(double seconds) { return assign(_tween->timing.repeatDelay, seconds); }
    TweenBuilder& yoyo() { return assign(_tween->isYoyo, true); }

    TweenBuilder& onStart(std::function<void()> call) { return assign(_tween->onStart, std::move(call)); }
    TweenBuilder& onUpdate(std::function<void()> call) { return assign(_tween->onUpdate, std::move(call)); }
    TweenBuilder& onComplete(std::function<void()> call) { return assign(_tween->onComplete, std::move(call)); }

    operator AnimationHandle() const { return AnimationHandle(_tween); }

private:
    template <class Owner>
    TweenBuilder& add(const Property<Owner>& property, Tween::Track track)
    {
        // The tween calls these only while it has made sure that the target lives.
        Owner* target = _target;
        track.property = property.name;
        track.get = [target, get = property.get] { return get(*target); };
        track.set = [target, set = property.set](double value) { set(*target, value); };
        _tween->addTrack(std::move(track));
        return *this;
    }

    template <class Field>
    TweenBuilder& assign(Field& field, Field value)
    {
        field = std::move(value);
        return *this;
    }

    T* _target;
    std::shared_ptr<Tween> _tween;
};

} // namespace vt
