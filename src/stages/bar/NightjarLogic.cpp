/*
 * Answers whatever is handed to the bar's shared staff, and opens the street door to a coat in
 * hand. Each answer function is a table from the held item to a deed or a response id. Deeds that
 * use the item up destroy it first, and the two that give something back go through `exchange`,
 * which then speaks after a short delay. The coat check alone keeps state here: once the coat is
 * out, it has only a goodbye left.
 */
#include "stages/bar/NightjarLogic.h"

#include "game/assets/GameSFX.h"

namespace vt {

namespace {

constexpr std::string_view OUTDOOR_COAT = "PickupOutdoorCoat";
constexpr double BAR_RESPONSE_DELAY = 0.1;

} // namespace

void NightjarLogic::handleProximity(const std::string& interactionId, const Pickup* pickup,
                                    std::optional<Point> /*playerPosition*/)
{
    if (interactionId != "outdoors")
        return;

    // The coat has to be the pickup passed in. Having fetched it earlier is not enough, as
    // `_hasCoat` is not consulted here.
    if (pickup && pickup->linkage() == OUTDOOR_COAT) {
        propWithId(interactionId).unblock();
        refreshBounds();
    } else {
        _mediator->showResponse("forgot_coat");
    }
}

void NightjarLogic::djDeclines(Answers& answers)
{
    answers.to(BEER, "dj_beer").toOtherItems("dj_bad_pickup").toEmptyHand("dj_no_pickup");
}

void NightjarLogic::answerSleaze(const Pickup* held)
{
    // Her hand is emptied before the stage's own `moveSleazeAway` runs, so an override need not
    // take the beer.
    const auto takeBeer = [this] {
        _mediator->destroyHeldPickup();
        moveSleazeAway(propWithLinkage<AnimatedProp>(SLEAZE));
    };
    answer(held)
        .to(BEER, takeBeer)
        .to({UPBEAT_RECORD, DOWNTEMPO_RECORD, FAVORITE_RECORD}, "sleaze_record")
        .toOtherItems("sleaze_bad_pickup")
        .toEmptyHand("sleaze_no_pickup");
}

void NightjarLogic::answerMinibar(const Pickup* held)
{
    answer(held)
        .to("PickupCash", [&] { exchange(held, BEER, "bartender_buy"); })
        .to(BEER, "bartender_beer")
        .toOtherItems("bartender_bad_pickup")
        .toEmptyHand("bartender_no_pickup");
}

void NightjarLogic::answerCoatCheck(const Pickup* held)
{
    // Tested before the table is built, so that a later slip can neither be taken nor fetch a
    // second coat.
    if (_hasCoat)
        return answer(held).otherwise("coat_check_return_goodbye");

    const auto fetchCoat = [&] {
        _hasCoat = true;
        exchange(held, OUTDOOR_COAT, "coat_check_goodbye");
        _mediator->playSound(GameSFX::RUSTLE_SOUND);
    };
    answer(held)
        .to(COAT_SLIP, fetchCoat)
        .to(BEER, "coat_check_beer")
        .to(KARAOKE_SLIP, "coat_check_karaoke_slip")
        .toOtherItems("coat_check_bad_pickup")
        .toEmptyHand("coat_check_no_pickup");
}

void NightjarLogic::playMusicOf(std::string_view record)
{
    // The track's name is the record's linkage with a suffix: "PickupUpbeatRecord" plays
    // "PickupUpbeatRecordMusic".
    _mediator->playMusic(std::string(record) + "Music");
}

void NightjarLogic::respondSoon(std::string_view response, const Pickup* pickup)
{
    respondIn(BAR_RESPONSE_DELAY, response, pickup);
}

void NightjarLogic::exchange(const Pickup* held, std::string_view item, std::string_view response)
{
    _mediator->destroyHeldPickup();
    _mediator->receiveItem(item);
    respondSoon(response, held);
}

} // namespace vt
