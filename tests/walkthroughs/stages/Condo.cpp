/*
 * Plays the three condo stages as fixed scripts of autopilot moves, with no branches. Small
 * helpers pair a pickup with the prop it is used on, and each script ends by putting out the bag.
 * Pouring and shooting spots derive from the level's attack areas, so moving an area moves them
 * too.
 */
#include "walkthroughs/stages/Pranks.h"
#include "walkthroughs/stages/Walkthroughs.h"

namespace vt::test {

namespace {

void fetchAndLoadTheGun(Autopilot& orla)
{
    orla.take("PickupEmptyUnderwearGun");
    orla.use("PropHamper");
}

void cutTheWire(Autopilot& orla)
{
    orla.take("PickupScissors");
    orla.use("tripwire_blockage");
}

void putOutTheBag(Autopilot& orla)
{
    orla.take("PickupExtinguisher");
    orla.use("PropPooBag");
}

} // namespace

void playCondo1(Autopilot& orla)
{
    orla.use("marble_trap");
    pourAt(orla, firingSpot(orla));
    orla.take("PickupMop");
    orla.use("HazardSpill");
    fetchAndLoadTheGun(orla);
    shootFrom(orla, firingSpot(orla), "CorbinSpritesheet");
    putOutTheBag(orla);
}

void playCondo2(Autopilot& orla)
{
    // Shifts the spot off the area's middle: an anchor at (300, 200) gives (350, 200).
    const Point whereAnselmTurns = firingSpot(orla, 0) + Point{50, 0};
    const Point byTheHamper = firingSpot(orla, 1);

    cutTheWire(orla);
    orla.use("marble_trap");
    pourAt(orla, whereAnselmTurns);
    fetchAndLoadTheGun(orla);
    shootFrom(orla, byTheHamper, "AnselmSpritesheet");
    putOutTheBag(orla);
}

void playCondo3(Autopilot& orla)
{
    // One spot serves both the shot and the marbles poured after it.
    const Point onAnselmsRound = firingSpot(orla, 1);

    cutTheWire(orla);
    orla.take("PickupTripwire");
    orla.use("box_right");
    orla.take("PickupMop");
    orla.use("HazardSpill");
    fetchAndLoadTheGun(orla);
    shootFrom(orla, onAnselmsRound, "AnselmSpritesheet");
    orla.take("PickupMarbles");
    pourAt(orla, onAnselmsRound);
    putOutTheBag(orla);
}

} // namespace vt::test
