#pragma once

#include "game/actors/AnimatedProp.h"
#include "platform/tween/Timeline.h"

namespace vt {

class StageLogicMediator;

/// Stage directions for one actor, written onto a timeline in the order in which they happen:
///
///     direct(customer).play("walk_side").walk({-100, 0}, 0.5).play("walk_front").walk({0, 568}, 2).rest("idle_side");
///
/// Moves and waits take time; everything else happens at the moment reached. Offsets and places are level units.
class Direction {
public:
    Direction(Prop& actor, Timeline timeline, StageLogicMediator& mediator, const PropList& props);

    /// The moment reached, in seconds from the start of the timeline.
    double time() const { return _time; }
    /// Goes on from that moment.
    Direction& at(double time);
    Direction& wait(double seconds) { return at(_time + seconds); }

    /// These four throw DataError for an actor that is not animated.
    Direction& play(std::string_view action);
    Direction& mirror();
    /// As drawn.
    Direction& faceRight();
    Direction& faceLeft();

    /// At an even pace. A walk of no time is a single step.
    Direction& walk(Point offset, double seconds);
    Direction& walkTo(Point place, double seconds);
    /// To the place that lies so far from where the level puts the actor. Whoever goes somewhere and comes back walks
    /// this way, since it ends on that place exactly however often it is made.
    Direction& walkToPlace(Point fromStart, double seconds, Easing easing = Ease::linear);
    /// Sideways by an offset, and in depth to a place.
    Direction& walkToRow(double offsetX, double y, double seconds);
    /// How furniture moves: slowing down.
    Direction& slide(Point offset, double seconds, Easing easing = Ease::quadOut);

    Direction& sound(std::string_view name);
    Direction& refreshBounds();
    Direction& call(std::function<void()> call);

    /// The actor stops being a mover. Not for a patrol, who would stop catching.
    Direction& settle();
    Direction& rest(std::string_view action) { return play(action).settle(); }

private:
    TweenBuilder<Prop> move(double seconds, Easing easing = Ease::linear);
    Direction& pose(std::function<void(AnimatedProp&)> change);

    Prop* _actor;
    Timeline _timeline;
    StageLogicMediator* _mediator;
    const PropList* _props;
    double _time = 0;
};

} // namespace vt
