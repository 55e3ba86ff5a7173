/*
 * Plays the three condo stages, in which a hit brother drops the pickup needed next. Some tests
 * work on single rules by offering items and reporting hits directly, while the last three let the
 * autopilot walk whole stages with mistakes thrown in. Those playthroughs rest on the drops listed
 * in the table of hits: what falls depends on the stage, the brother and the projectile, and a
 * repeated hit gives nothing. Each of them ends by taking the extinguisher, clearing the bag and
 * reaching the finish.
 */
#include "game/assets/GameSFX.h"
#include "stages/StageTest.h"
#include "walkthroughs/stages/Pranks.h"

namespace vt::test {

namespace {

constexpr int FIRST = 9;
constexpr int SECOND = 10;
constexpr int THIRD = 11;

constexpr const char* ANSELM = "AnselmSpritesheet";
constexpr const char* CORBIN = "CorbinSpritesheet";
constexpr const char* UNDERWEAR = "PropUnderwearProjectile";
constexpr const char* MARBLE_TRAP = "PropMarbleTrap";
constexpr const char* LOADED_GUN = "PickupLoadedUnderwearGun";
constexpr const char* EMPTY_GUN = "PickupEmptyUnderwearGun";
constexpr const char* MARBLES = "PickupMarbles";
constexpr const char* EXTINGUISHER = "PickupExtinguisher";

class Condo : public StageTest {
protected:
    // Casting to a reference means that a prop of another kind throws std::bad_cast instead of
    // giving null.
    const ProjectileProp& projectile(std::string_view name) const
    {
        return dynamic_cast<const ProjectileProp&>(prop(name));
    }

    /// Tells the script of a hit, and gives what fell at the brother's feet.
    std::string dropAfterHit(std::string_view brother, std::string_view projectileName)
    {
        advance(0.1); // He walks on from what he dropped before.
        const auto& patrol = dynamic_cast<const PatrollingProp&>(prop(brother));
        // The script is called directly, so no projectile has to fly or meet him. The world hands
        // out const references, hence the casts.
        const_cast<StageLogic&>(world().script())
            .handleProjectileCollision(const_cast<PatrollingProp&>(patrol),
                                       const_cast<ProjectileProp&>(projectile(projectileName)));
        // Joins the names of all pickups lying exactly at his anchor: nothing dropped gives an
        // empty string, and two drops at once would show up as a joined name. Earlier drops stay
        // out of it because he has walked away from them.
        std::string dropped;
        for (const auto& each : world().actors().pickups()) {
            if (each->anchor() == patrol.anchor())
                dropped += each->linkage();
        }
        return dropped;
    }

    // Call it once a hit has made a brother drop the extinguisher; the bag must be cleared with it
    // before she heads for the finish.
    void expectTheExtinguisherToWin(Autopilot& orla)
    {
        orla.take(EXTINGUISHER);
        orla.use("PropPooBag");
        orla.finish();
        EXPECT_TRUE(finishingTime());
    }
};

} // namespace

TEST_F(Condo, TheWrongItemGetsAHintOrNothing)
{
    begin(THIRD);
    // Each row is a prop, the item in her hand and the expected reply. An empty item means empty
    // hands, an empty reply that nothing is said.
    expectRefusals({
        {"HazardSpill", "", "spill_no_pickup"},
        {"HazardSpill", EXTINGUISHER, "spill_bad_pickup"},
        {"PropHamper", "", "hamper_no_pickup"},
        {"PropHamper", "PickupPizza", "hamper_bad_pickup"},
        {"PropHamper", LOADED_GUN, "loaded_already"},
        {"PropPooBag", "", "poo_bag_no_pickup"},
        {"PropPooBag", "PickupMop", "poo_bag_bad_pickup"},
        {"attack_area", "", ""},
        {"attack_area", EMPTY_GUN, ""},
        {"tripwire_blockage", "", ""},
        {"tripwire_blockage", MARBLES, ""},
        {"tripwire_blockage", LOADED_GUN, ""},
        {"box_left", "", ""},
        {"box_right", "PickupScissors", ""},
    });
    // The loaded gun and the marbles were among the refused items, and neither may have been set
    // off at the wrong prop.
    EXPECT_EQ(world().movers().activeProjectile(), nullptr);
}

TEST_F(Condo, ComingNearTellsHerWhatSheCanDo)
{
    const std::vector<Refusal> hints{
        {"tripwire_blockage", "", "approach_tripwire"},
        {"tripwire_blockage", "PickupScissors", "approach_tripwire_ready"},
        {"attack_area", LOADED_GUN, "use_underwear_gun"},
        {"attack_area", MARBLES, "use_marbles"},
    };
    Autopilot& orla = begin(SECOND);
    for (const Refusal& hint : hints) {
        // Going back to the start makes each hint come from a fresh approach, with the item
        // already in hand.
        orla.goTo(world().level().start);
        hand(hint.item);
        orla.goTo(hint.prop);
        EXPECT_TRUE(lastSaid(hint.response));
    }

    // The last row leaves her at the attack area holding the marbles, so this act uses them there.
    // Reordering the rows would break it.
    orla.act();
    orla.wait(0.1);
    EXPECT_TRUE(lastSaid("pick_up_marbles"));
}

TEST_F(Condo, TheRightItemClearsAnObstacleWithAllItsBlockers)
{
    // The item is offered to the first blocker, while the drawing is what must vanish. They differ
    // for the tripwire, where she acts on tripwire_blockage and PropTripwire disappears.
    struct Obstacle {
        std::string item;
        std::string drawing;
        std::vector<std::string> blockers;
    };
    const std::vector<Obstacle> obstacles{
        {"PickupMop", "HazardSpill", {"HazardSpill", "spill_blockage"}},
        {EXTINGUISHER, "PropPooBag", {"PropPooBag", "poo_blockage1", "poo_blockage2"}},
        {"PickupScissors", "PropTripwire", {"tripwire_blockage"}},
    };
    begin(THIRD);
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.drawing);
        EXPECT_TRUE(prop(obstacle.drawing).visible());
        offer(obstacle.item, obstacle.blockers.front());
        // The obstacle needs time to go, so the checks come after the wait.
        advance(1.1);

        EXPECT_EQ(heldItem(), "");
        EXPECT_FALSE(prop(obstacle.drawing).visible());
        for (const std::string& blocker : obstacle.blockers)
            EXPECT_FALSE(blocksItsFirstPlace(blocker)) << blocker;
    }
}

TEST_F(Condo, AShotFliesTheWaySheLastMoved)
{
    struct Shot {
        Cell lastMove;
        Point speed;
        std::string pose;
    };
    // The rows build on each other. A {0, 0} move keeps the former direction: the third shot still
    // flies at {-25, 0} after the step to the left. In the last row the diagonal {1, 1} goes to
    // the front, not on to the right.
    const std::vector<Shot> shots{
        {{0, 0}, {0, 25}, "shoot_front"}, // Before her first step.
        {Autopilot::LEFT, {-25, 0}, "shoot_side"}, {{0, 0}, {-25, 0}, "shoot_side"},
        {Autopilot::BACK, {0, -25}, "shoot_back"}, {Autopilot::RIGHT, {25, 0}, "shoot_side"},
        {{1, 1}, {0, 25}, "shoot_front"},
    };
    Autopilot& orla = begin(FIRST);
    for (const Shot& shot : shots) {
        orla.face(shot.lastMove);
        // A loaded gun is given for every shot, since firing leaves the empty one in her hand.
        offer(LOADED_GUN, "attack_area");

        EXPECT_LT((projectile(UNDERWEAR).anchor() - position()).length(), 2);
        EXPECT_EQ(projectile(UNDERWEAR).speed(), shot.speed);
        EXPECT_EQ(world().heroine().currentAction(), shot.pose);
        EXPECT_EQ(heldItem(), EMPTY_GUN);
    }
    EXPECT_EQ(timesPlayed(GameSFX::CANNON_SOUND), std::ssize(shots));
}

TEST_F(Condo, EachDropEndsWithItsOwnBrothersHit)
{
    struct Hit {
        std::string brother;
        std::string projectile;
        std::string drop;
    };
    // The order of hits matters within a stage, as a drop is given once. In the second stage
    // Corbin's underwear hit does not use up Anselm's: both drop an extinguisher, and only
    // Corbin's next one gives nothing. In the third, the wire yields a mop from Corbin and nothing
    // from Anselm.
    const std::vector<std::pair<int, std::vector<Hit>>> stages{
        {FIRST,
         {{CORBIN, MARBLE_TRAP, EMPTY_GUN},
          {CORBIN, MARBLE_TRAP, ""},
          {CORBIN, UNDERWEAR, EXTINGUISHER},
          {CORBIN, UNDERWEAR, ""}}},
        {SECOND,
         {{CORBIN, UNDERWEAR, EXTINGUISHER},
          {ANSELM, UNDERWEAR, EXTINGUISHER},
          {CORBIN, UNDERWEAR, ""},
          {CORBIN, MARBLE_TRAP, EMPTY_GUN},
          {ANSELM, MARBLE_TRAP, EMPTY_GUN},
          {ANSELM, MARBLE_TRAP, ""}}},
        {THIRD,
         {{CORBIN, "tripwire_left", "PickupMop"},
          {ANSELM, "tripwire_right", ""},
          {CORBIN, UNDERWEAR, MARBLES},
          {ANSELM, UNDERWEAR, MARBLES},
          {ANSELM, UNDERWEAR, ""},
          {CORBIN, MARBLE_TRAP, EXTINGUISHER},
          {ANSELM, MARBLE_TRAP, EXTINGUISHER},
          {CORBIN, MARBLE_TRAP, ""}}},
    };
    begin(FIRST);
    for (const auto& [stage, hits] : stages) {
        // Reloading gives each list a stage in which nothing has been dropped yet.
        reload(stage);
        for (const Hit& hit : hits)
            EXPECT_EQ(dropAfterHit(hit.brother, hit.projectile), hit.drop) << stage << hit.brother << hit.projectile;
    }
}

TEST_F(Condo, NeitherASwapForTheMarblesNorAMissedShotLosesTheFirstStage)
{
    Autopilot& orla = begin(FIRST);
    orla.take("PickupMop");
    orla.use("marble_trap");
    EXPECT_EQ(heldItem(), MARBLES);
    // The mop she held is not lost in the swap but lies at her feet, where she fetches it for the
    // spill.
    EXPECT_LT((pickup("PickupMop").anchor() - position()).length(), 2);

    pourAt(orla, firingSpot(orla));
    orla.take("PickupMop");
    orla.use("HazardSpill");
    orla.take(EMPTY_GUN);
    EXPECT_FALSE(orla.canReach("marble_trap"));
    orla.use("PropHamper");
    EXPECT_TRUE(lastSaid("loaded_gun"));

    // Into the front wall, and on through the pole of the projection.
    orla.face(Autopilot::FRONT);
    offer(LOADED_GUN, "attack_area");
    // Long enough for the shot to end its flight. No extinguisher within reach means that it hit
    // nobody.
    orla.wait(8);
    EXPECT_FALSE(prop(UNDERWEAR).visible());
    EXPECT_FALSE(orla.canReach(EXTINGUISHER));

    // The empty gun is still in her hand and the hamper loads it again, so a miss costs one more
    // trip.
    orla.use("PropHamper");
    shootFrom(orla, firingSpot(orla), CORBIN);
    expectTheExtinguisherToWin(orla);
}

TEST_F(Condo, MarblesPouredShortCanBeFetchedBack)
{
    Autopilot& orla = begin(SECOND);
    hand(MARBLES);
    // Sixty units to the left of the firing spot nobody steps into the trap: after twelve seconds
    // there is still no gun to take.
    pourAt(orla, firingSpot(orla) - Point{60, 0});
    orla.wait(12);
    EXPECT_FALSE(orla.canReach(EMPTY_GUN));

    // Using the trap puts the marbles back in her hand for the second try.
    orla.use("marble_trap");
    pourAt(orla, firingSpot(orla) + Point{50, 0});
    orla.take(EMPTY_GUN);
    orla.use("PropHamper");
    shootFrom(orla, firingSpot(orla), CORBIN);
    expectTheExtinguisherToWin(orla);
}

TEST_F(Condo, TheLastStageIsWonOnCorbinAloneEvenAfterASpoiltTrap)
{
    Autopilot& orla = begin(THIRD);
    // Worked out once at the start and used for the shot and both pourings.
    const Point onCorbinsRound = firingSpot(orla);
    EXPECT_TRUE(orla.canReach("box_left") && orla.canReach("box_right"));
    offer("PickupTripwire", "box_left");
    // Setting the wire at one box makes it the active projectile and closes the other box, so
    // there is one try at it.
    EXPECT_EQ(world().movers().activeProjectile(), &prop("tripwire_left"));
    EXPECT_FALSE(orla.canReach("box_right"));
    // Nothing that would take the wire's place is to be had yet.
    for (const char* rival : {EMPTY_GUN, LOADED_GUN, MARBLES, MARBLE_TRAP})
        EXPECT_FALSE(orla.canReach(rival)) << rival;

    // The mop is what Corbin drops on hitting the wire.
    orla.take("PickupMop");
    EXPECT_FALSE(prop("tripwire_left").visible());
    orla.use("HazardSpill");
    orla.take(EMPTY_GUN);
    orla.use("PropHamper");
    // In this stage the underwear brings out the marbles and the marbles the extinguisher, so the
    // shot has to come first.
    shootFrom(orla, onCorbinsRound, CORBIN);
    orla.take(MARBLES);

    // A shot fired over the marbles leaves them harmless until they are poured again.
    pourAt(orla, onCorbinsRound);
    orla.face(Autopilot::LEFT);
    offer(LOADED_GUN, "attack_area");
    orla.wait(8);
    // The marble hit is what would drop it, so its absence shows that the trap did not work.
    EXPECT_FALSE(orla.canReach(EXTINGUISHER));

    orla.use("marble_trap");
    pourAt(orla, onCorbinsRound);
    expectTheExtinguisherToWin(orla);
}

} // namespace vt::test
