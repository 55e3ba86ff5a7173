/*
 * Plays the three bar stages as fixed scripts in which records, slips, cash and coats are fetched
 * and used in a set order. The helpers hold the exchanges that recur, and every script ends by
 * going outdoors.
 */
#include "walkthroughs/stages/Walkthroughs.h"

namespace vt::test {

namespace {

void request(Autopilot& orla, std::string_view record)
{
    orla.take(record);
    orla.use("DJSpritesheet");
}

// The cash goes to the minibar before the Sleaze is approached, so each call fetches cash anew.
void standTheSleazeABeer(Autopilot& orla)
{
    orla.take("PickupCash");
    orla.use("PropMinibar");
    orla.use("SleazeSpritesheet");
}

void fetchTheCoatAndLeave(Autopilot& orla)
{
    orla.take("PickupCoatSlip");
    orla.use("PropCoatCheck");
    orla.goTo("outdoors");
}

} // namespace

void playNightjarBar1(Autopilot& orla)
{
    request(orla, "PickupUpbeatRecord");
    orla.take("PickupBeer");
    request(orla, "PickupDowntempoRecord");
    orla.take("PickupBeer");
    orla.use("SleazeSpritesheet");
    fetchTheCoatAndLeave(orla);
}

// Leaves in a coat picked up directly, without the slip and coat check of the other two stages.
void playNightjarBar2(Autopilot& orla)
{
    request(orla, "PickupUpbeatRecord");
    orla.take("PickupCash");
    request(orla, "PickupFavoriteRecord");
    standTheSleazeABeer(orla);
    request(orla, "PickupDowntempoRecord");
    orla.take("PickupMop");
    orla.use("HazardSpill2");
    orla.take("PickupOutdoorCoat");
    orla.goTo("outdoors");
}

void playNightjarBar3(Autopilot& orla)
{
    standTheSleazeABeer(orla);
    request(orla, "PickupKaraokeSlip");
    // Anselm needs a moment to reach the microphone.
    orla.wait(2.3);
    standTheSleazeABeer(orla);
    fetchTheCoatAndLeave(orla);
}

} // namespace vt::test
