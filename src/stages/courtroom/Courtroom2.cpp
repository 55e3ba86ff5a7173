#include "stages/courtroom/Courtroom2.h"

#include <array>

namespace vt {

namespace {

constexpr std::string_view EVIDENCE = "PickupEvidence";

/// A juror leaves the box towards the back and then walks off to the right.
struct JurorExit {
    std::string_view id;
    double start;
    Point outOfTheBox;
    double outOfTheBoxSeconds;
    Point along;
    double alongSeconds;
};

/// One after another, the first the nearest to the back.
constexpr std::array<JurorExit, 3> JURY_EXITS{{
    {"juror1", 0, {0, -168}, 0.3, {248, 0}, 0.45},
    {"juror2", 0.3, {0, -258}, 0.45, {168, 0}, 0.35},
    {"juror3", 0.6, {0, -348}, 0.6, {88, 0}, 0.25},
}};

} // namespace

Courtroom2::Courtroom2(const PickupList& pickups, const PropList& props)
    : CourtroomLogic(pickups, props)
{
    _missingGavel = true;
}

void Courtroom2::interact(Prop& prop, const Pickup* held)
{
    CourtroomLogic::interact(prop, held);
    // A lawyer who is also a bystander has been nudged by now, and answers all the same.
    if (prop.linkage() == "Patron1Spritesheet")
        _mediator->showResponse("defendant");
    else if (prop.linkage() == LAWYER)
        answerLawyer(prop, held);
}

void Courtroom2::answerLawyer(Prop& lawyer, const Pickup* held)
{
    const auto takeEvidence = [&] {
        _mediator->destroyHeldPickup();
        removeJury();
        lawyer.removeTrigger();
        respondIn(HAND_OVER_RESPONSE_DELAY, "defendant_lawyer_evidence");
    };
    answer(held)
        .to(EVIDENCE, takeEvidence)
        .toOtherItems("defendant_lawyer_bad_pickup")
        .toEmptyHand("defendant_lawyer_no_pickup");
}

void Courtroom2::moveGuards()
{
    moveGuardAside("walk_side", {-65, 30});
}

void Courtroom2::removeJury()
{
    Timeline walkOut = timeline();
    for (const JurorExit& exit : JURY_EXITS) {
        Direction juror = direct(propWithId(exit.id), walkOut);
        juror.at(exit.start)
            .play("walk_back")
            .walk(exit.outOfTheBox, exit.outOfTheBoxSeconds)
            .play("walk_side")
            .faceRight()
            .walk(exit.along, exit.alongSeconds)
            .play("idle_side");
        // The last stays facing the way she walked, and lets the aisle open behind the three.
        if (&exit == &JURY_EXITS.back())
            juror.settle().refreshBounds();
        else
            juror.faceLeft().settle();
    }
}

} // namespace vt
