/*
 * Runs a stage where records send the patrons to the dance floor and back. Each move is a timeline
 * of directions, closed by endScene, and places are offsets from where the level put a prop, so an
 * empty offset brings it home exactly.
 */
#include "stages/bar/NightjarBar1.h"

#include "game/assets/GameSFX.h"
#include "platform/Runtime.h"

#include <algorithm>

namespace vt {

namespace {

constexpr double LONGEST_HESITATION = 0.5;
/// From each patron's seat, and from each chair's place at the table.
constexpr Point DANCE_PLACE{84, -230};
constexpr Point FIRST_CHAIR_PUSHED{37, -10};
constexpr Point SECOND_CHAIR_PUSHED{-36, 0};
constexpr double CHAIRS_RETURN_AT = 1.15;
constexpr double SETTLING_SECONDS = 0.2;

} // namespace

void NightjarBar1::interact(Prop& prop, const Pickup* held)
{
    // The coat slip is caught before the sleaze's usual answers, so that it gets a reply of its
    // own.
    if (prop.linkage() == DJ)
        answerDj(held);
    else if (prop.linkage() == SLEAZE && held && held->linkage() == COAT_SLIP)
        _mediator->showResponse("sleaze_coat_slip", held);
    else if (prop.linkage() == SLEAZE)
        answerSleaze(held);
    else if (prop.linkage() == COAT_CHECK)
        answerCoatCheck(held);
}

void NightjarBar1::answerDj(const Pickup* held)
{
    djDeclines(answer(held)
                   .to(UPBEAT_RECORD, request(UPBEAT_RECORD, [this] { makePatronsDance(); }))
                   .to(DOWNTEMPO_RECORD, request(DOWNTEMPO_RECORD, [this] { makePatronsSit(); })));
}

void NightjarBar1::makePatronsDance()
{
    Timeline scene = timeline();
    _mediator->playSound(GameSFX::CHAIR_DRAG_SOUND);
    direct(propWithId("chair1"), scene).walkToPlace(FIRST_CHAIR_PUSHED, 0.4, Ease::quadOut).settle();
    direct(propWithId("chair2"), scene).at(0.1).walkToPlace(SECOND_CHAIR_PUSHED, 0.4, Ease::quadOut).settle();

    double lastArrival = 0;
    for (Prop* patron : patrons()) {
        // Each patron draws his own pause, so they do not set off in step.
        const double hesitation = Runtime::current().random().between(0, LONGEST_HESITATION);
        Direction dancer = direct(*patron, scene);
        dancer.play("idle_side").wait(hesitation).play("walk_back").walkToPlace(DANCE_PLACE, 1).play("dance_side");
        // The running maximum keeps anybody from settling before those ahead of him. Pauses of
        // 0.4, 0.1 and 0.5 bring arrivals at 1.4, 1.1 and 1.5, and settling at 1.4, 1.4 and 1.5.
        lastArrival = std::max(lastArrival, dancer.time());
        dancer.at(lastArrival).settle();
    }
    endScene(scene);
}

void NightjarBar1::makePatronsSit()
{
    // Without the upbeat record nobody is on the dance floor. No scene is played, so requests are
    // enabled here and endScene is not reached.
    if (!isPlaying(UPBEAT_RECORD))
        return enableRequests();

    Timeline scene = timeline();
    // The chairs slide from 1.15 to 1.4, which is when the patrons reach them after a pause of 0.4
    // and a walk of 1.
    direct(propWithId("chair1"), scene)
        .at(CHAIRS_RETURN_AT)
        .sound(GameSFX::CHAIR_DRAG_SOUND)
        .walkToPlace({}, 0.25, Ease::quadOut)
        .settle();
    direct(propWithId("chair2"), scene).at(CHAIRS_RETURN_AT).walkToPlace({}, 0.25, Ease::quadOut).settle();

    double settling = 0;
    for (Prop* patron : patrons()) {
        // The wait grows with each patron, so they settle one after another, at 1.6, 1.8, 2.0 and
        // so on.
        settling += SETTLING_SECONDS;
        Direction sitter = direct(*patron, scene);
        // Back to the very seat, so that no number of dances moves anybody.
        sitter.play("idle_side").wait(0.4).play("walk_front").walkToPlace({}, 1).play("sitting");
        sitter.wait(settling).settle();
    }
    endScene(scene);
}

void NightjarBar1::moveSleazeAway(AnimatedProp& sleaze)
{
    dismiss(sleaze).mirror().walk({192, -10}, 1.5).mirror().rest("idle_beer");
}

std::vector<Prop*> NightjarBar1::patrons() const
{
    // The list comes last first; turning it round makes the patrons settle in level order.
    const std::vector<Prop*> lastFirst = getPropListByInteractionId("patrons");
    return {lastFirst.rbegin(), lastFirst.rend()};
}

} // namespace vt
