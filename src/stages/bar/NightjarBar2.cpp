/*
 * Directs four patrons between cheering, dancing and sitting, with the record that is playing as
 * the only memory of where they are. Each scene opens one direction per patron, and helpers add to
 * those same directions, so a later step carries on from the time the earlier one reached. A
 * return from the dance floor can therefore be put in front of another move.
 */
#include "stages/bar/NightjarBar2.h"

#include "game/assets/GameSFX.h"

namespace vt {

namespace {

/// So that the four do not cheer in step.
constexpr std::array<std::pair<std::string_view, double>, 4> FIRST_CHEERS{
    {{"patron1", 0.1}, {"patron2", 1.2}, {"patron3", 0.5}, {"patron4", 0.85}}};

constexpr double LEFT_TABLE_ROW = 492;
constexpr Point THIRD_SEAT{1020, 431};
constexpr Point FOURTH_SEAT{1120, 441};
constexpr double SITTING_DOWN_SECONDS = 0.3;

} // namespace

NightjarBar2::NightjarBar2(const PickupList& pickups, const PropList& props)
    : RequestNightLogic(pickups, props)
{
    // The patrons are looked up now and only the cheer waits, so all four ids must be among the
    // props.
    for (const auto& [id, delay] : FIRST_CHEERS)
        _loose.delayedCall(delay, [patron = &propWithId<AnimatedProp>(id)] { patron->play("cheer_back"); });
}

void NightjarBar2::interact(Prop& prop, const Pickup* held)
{
    if (prop.linkage() == DJ)
        answerDj(held);
    else if (prop.linkage() == SLEAZE)
        answerSleaze(held);
    else if (prop.linkage() == MINIBAR)
        answerMinibar(held);
    else if (prop.linkage() == "HazardSpill2")
        answerSpill(prop, held);
}

void NightjarBar2::answerDj(const Pickup* held)
{
    // Once the slow record plays, the DJ gives this one answer to anything offered, and to an
    // empty hand.
    if (isPlaying(DOWNTEMPO_RECORD))
        return answer(held).otherwise("dj_set_over");

    djDeclines(answer(held)
                   .to(UPBEAT_RECORD, request(UPBEAT_RECORD, [this] { makePatronsDance(); }))
                   .to(DOWNTEMPO_RECORD, request(DOWNTEMPO_RECORD, [this] { makePatronsSit(); }))
                   .to(FAVORITE_RECORD, request(FAVORITE_RECORD, [this] { makePatronsCheer(); })));
}

void NightjarBar2::makePatronsDance()
{
    Timeline scene = timeline();
    Crowd crowd = directCrowd(scene);
    // The names are references into the array, so the moves written through them are seen by the
    // loop below.
    auto& [first, second, third, fourth] = crowd;
    first.at(0.6).faceRight().play("walk_side").walkToPlace({104, 105}, 0.6).play("dance_side");
    second.at(0.5).faceRight().play("walk_side").walkToPlace({84, 68}, 0.6).faceLeft().play("dance_side");
    third.faceLeft().play("walk_side").walkToPlace({-150, 200}, 1).faceRight().play("dance_side");
    fourth.at(0.15).faceLeft().play("walk_side").walkToPlace({-180, 200}, 1).play("dance_side");
    // The patrons arrive at 1.2, 1.1, 1.0 and 1.15, and all settle together when the scene's
    // longest walk is over.
    for (Direction& patron : crowd)
        patron.at(scene.duration()).settle();
    endScene(scene);
}

void NightjarBar2::makePatronsCheer()
{
    Timeline scene = timeline();
    // If nobody is dancing they are cheering already. The scene then stays empty but is still
    // ended.
    if (isPlaying(UPBEAT_RECORD)) {
        Crowd crowd = directCrowd(scene);
        leaveDanceFloor(crowd);
        auto& [first, second, third, fourth] = crowd;
        first.faceRight().rest("cheer_back");
        second.faceRight().rest("cheer_back");
        third.rest("cheer_back");
        // He is back at 1.5 and the third patron at 1.6, so he cheers at once but settles with the
        // third.
        fourth.play("cheer_back").at(third.time()).settle();
    }
    endScene(scene);
}

void NightjarBar2::makePatronsSit()
{
    Timeline scene = timeline();
    Crowd crowd = directCrowd(scene);
    // Seating starts from the cheering places, so dancers go back there first. Otherwise the
    // directions are still at 0 and seating begins immediately.
    if (isPlaying(UPBEAT_RECORD))
        leaveDanceFloor(crowd);
    finishSeating(crowd, scene);

    // She feels the way open only when the scene ends, so the ropes stay in sight until then.
    for (const std::string_view id : {"bathroom_blocker1", "bathroom_blocker2"}) {
        Prop& rope = propWithId(id);
        rope.unblock();
        // Appended calls come at the end of what the timeline holds, so this loop has to follow
        // the seating.
        scene.appendCall([this, &rope] { fadeAway(rope); });
    }
    endScene(scene);
}

NightjarBar2::Crowd NightjarBar2::directCrowd(const Timeline& scene)
{
    const auto patron = [&](std::string_view id) { return direct(propWithId(id), scene); };
    return {patron("patron1"), patron("patron2"), patron("patron3"), patron("patron4")};
}

void NightjarBar2::leaveDanceFloor(Crowd& crowd)
{
    auto& [first, second, third, fourth] = crowd;
    // Back to where the level has them cheer.
    first.faceLeft().play("walk_side").walkToPlace({}, 0.6);
    second.at(0.15).play("walk_side").walkToPlace({}, 0.6);
    third.at(0.6).play("walk_side").walkToPlace({}, 1);
    fourth.at(0.5).mirror().play("walk_side").walkToPlace({}, 1);
}

void NightjarBar2::finishSeating(Crowd& crowd, const Timeline& scene)
{
    auto& [first, second, third, fourth] = crowd;
    // The fourth patron's time is read before his walk is added below. From 0, the chair slides
    // from 0.75 to 1.0 and stops as he arrives; after a dance both happen at 2.5.
    direct(propWithId("chair1"), scene)
        .at(fourth.time() + 0.75)
        .sound(GameSFX::CHAIR_DRAG_SOUND)
        .slide({-37, 10}, 0.25)
        .settle();

    first.faceLeft().play("walk_side").walk({-250, -2}, 0.9).walkToRow(-30, LEFT_TABLE_ROW, 0.25).faceRight();
    second.faceLeft().wait(0.1).play("walk_side").walk({-128, -16}, 0.45).walkToRow(-138, LEFT_TABLE_ROW, 0.45);
    // The first leg is relative, while the second ends at a fixed seat, so the patron sits in the
    // right spot whatever the first leg added up to.
    third.wait(0.1).play("walk_side").walk({160, -12}, 0.5).walkTo(THIRD_SEAT, 0.5);
    fourth.play("walk_side").walk({160, 6}, 0.5).walkTo(FOURTH_SEAT, 0.5).mirror();
    for (Direction& patron : crowd)
        patron.play("sitting").wait(SITTING_DOWN_SECONDS).settle();
}

void NightjarBar2::moveSleazeAway(AnimatedProp& sleaze)
{
    // The steps add up to (-35, -76), and the two mirrors cancel out, so he faces as he did
    // before.
    dismiss(sleaze).walk({-70, -60}, 0.5).mirror().walk({35, -16}, 0.25).mirror().rest("idle_beer");
}

} // namespace vt
