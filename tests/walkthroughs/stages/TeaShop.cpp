/*
 * Plays the three tea shop stages as lists of deliveries, each finished before the next item is
 * taken. The first stage walks to tutorial1 before delivering anything. The third delivers no
 * receipt and mops the spill before it serves the tea, while the other two serve first.
 */
#include "walkthroughs/stages/Walkthroughs.h"

namespace vt::test {

namespace {

void bring(Autopilot& orla, std::string_view item, std::string_view prop)
{
    orla.take(item);
    orla.use(prop);
}

} // namespace

void playTeaShop1(Autopilot& orla)
{
    orla.goTo("tutorial1");
    bring(orla, "PickupBrewedTea", "Customer2Spritesheet");
    bring(orla, "PickupMop", "HazardSpill");
    bring(orla, "PickupReceipt", "Customer1Spritesheet");
    bring(orla, "PickupClosedSign", "PropOpenSignpost");
}

void playTeaShop2(Autopilot& orla)
{
    bring(orla, "PickupBrewedTea", "Customer2Spritesheet");
    bring(orla, "PickupMop", "HazardSpill");
    bring(orla, "PickupReceipt", "Customer1Spritesheet");
    bring(orla, "PickupClosedSign", "PropOpenSignpost");
}

void playTeaShop3(Autopilot& orla)
{
    bring(orla, "PickupMop", "HazardSpill");
    bring(orla, "PickupBrewedTea", "Customer2Spritesheet");
    bring(orla, "PickupClosedSign", "PropOpenSignpost");
}

} // namespace vt::test
