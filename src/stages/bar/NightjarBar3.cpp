/*
 * Runs the karaoke night, where one slip given to the DJ sets off the singer's walk, the patrons'
 * cheering and the music together. The sleaze can be moved twice, and a flag remembers whether he
 * has had his first beer.
 */
#include "stages/bar/NightjarBar3.h"

#include <cmath>
#include <utility>

namespace vt {

namespace {

/// Where Anselm turns towards the microphone. His route must keep to the left of it.
constexpr double STAGE_ENTRANCE_X = 600;
constexpr double ANSELMS_PACE = 200;
constexpr double FIRST_BEER_IS_DRUNK_AT = 9;

} // namespace

void NightjarBar3::interact(Prop& prop, const Pickup* held)
{
    if (prop.linkage() == DJ)
        djDeclines(answer(held).to(KARAOKE_SLIP, [this] { startKaraoke(); }));
    else if (prop.linkage() == SLEAZE)
        answerSleaze(held);
    else if (prop.linkage() == MINIBAR)
        answerMinibar(held);
    else if (prop.linkage() == COAT_CHECK)
        answerCoatCheck(held);
}

void NightjarBar3::startKaraoke()
{
    callAnselmUp(propWithLinkage<PatrollingProp>("AnselmSpritesheet"));
    makePatronsCheer();
    acceptRecord(FAVORITE_RECORD);
    // The DJ has nothing more to take, so he stops being something to act on.
    propWithLinkage(DJ).removeTrigger();
}

void NightjarBar3::acceptRecord(std::string_view record)
{
    // What he takes is the slip: the record is his own.
    _mediator->destroyHeldPickup();
    playMusicOf(record);
    respondSoon("dj_karaoke_slip");
}

void NightjarBar3::callAnselmUp(PatrollingProp& anselm)
{
    // The patrol ends before his position is read, so the distance is measured from where he
    // really stops.
    anselm.endPatrol();
    anselm.flipPositive();
    // The walk's length follows from the pace: from x 200 he has 400 to go, which takes 2 seconds.
    // The distance is used as a step to the right.
    const double distance = std::abs(STAGE_ENTRANCE_X - anselm.anchor().x);
    direct(anselm)
        .walk({distance, 0}, distance / ANSELMS_PACE)
        .play("walk_front")
        .walk({15, 145}, 0.4)
        .play("idle_front");
}

void NightjarBar3::makePatronsCheer()
{
    Timeline scene = timeline();
    direct(propWithId("patron1"), scene).at(1).play("walk_back").walk({20, -160}, 0.6).rest("cheer_back");
    direct(propWithId("patron2"), scene).at(1).play("idle_side").at(2).rest("cheer_back");
    direct(propWithId("patron3"), scene)
        .at(0.6)
        .play("walk_side")
        .walk({-80, -50}, 0.5)
        .play("cheer_back")
        .at(2)
        .settle();
    // The patrons stand elsewhere by now, so the bounds are worked out again once their moves are
    // over.
    scene.appendCall([this] { refreshBounds(); });
}

void NightjarBar3::moveSleazeAway(AnimatedProp& sleaze)
{
    Direction drinker = direct(sleaze).play("walk_side").mirror();
    // The exchange returns the old value and sets the flag in one step, so only the first beer
    // enters this branch.
    if (!std::exchange(_beeredOnce, true)) {
        // The two legs cancel sideways and leave him 100 higher up.
        drinker.walk({90, -50}, 0.5).mirror().walk({-90, -50}, 0.5).mirror().rest("idle_beer").refreshBounds();
        drinker.at(FIRST_BEER_IS_DRUNK_AT).play("idle_side");
        respondSoon("sleaze_beer");
    } else {
        drinker.walk({-105, 0}, 0.7).mirror().rest("idle_beer").refreshBounds();
        // The call is queued behind the walk, so he can be acted on until he has reached his last
        // place.
        drinker.call([&sleaze] { sleaze.removeTrigger(); });
        respondSoon("sleaze_beer2");
    }
}

} // namespace vt
