/*
 * Plays the three bar stages and checks how the DJ's records, the patrons' walks and the trades at
 * the counters open or shut the way to the coat and the street. Short cases offer an item, advance
 * the clock and compare places, animations, music and responses; others ask the autopilot what it
 * can reach, or let it win a stage by a detour. The DJ refuses a new record while patrons walk, so
 * the waits between requests matter.
 */
#include "stages/StageTest.h"
#include "walkthroughs/stages/Walkthroughs.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

constexpr int FIRST_STAGE = 3;
constexpr int SECOND_STAGE = 4;
constexpr int THIRD_STAGE = 5;

const std::string DJ = "DJSpritesheet";
const std::string SLEAZE = "SleazeSpritesheet";
const std::string ANSELM = "AnselmSpritesheet";
const std::string MINIBAR = "PropMinibar";
const std::string COAT_CHECK = "PropCoatCheck";

const std::string UPBEAT = "PickupUpbeatRecord";
const std::string DOWNTEMPO = "PickupDowntempoRecord";
const std::string FAVORITE = "PickupFavoriteRecord";
const std::string BEER = "PickupBeer";
const std::string CASH = "PickupCash";
const std::string NACHOS = "PickupNachos";
const std::string COAT = "PickupOutdoorCoat";
const std::string COAT_SLIP = "PickupCoatSlip";
const std::string KARAOKE_SLIP = "PickupKaraokeSlip";

class Nightjar : public StageTest {
protected:
    std::string action(std::string_view name) const
    {
        return dynamic_cast<const AnimatedProp&>(prop(name)).currentAction();
    }

    // The music goes by the pickup's name with Music added, so PickupUpbeatRecord is looked up as
    // PickupUpbeatRecordMusic.
    bool isPlaying(const std::string& record) { return !host.sound().playing(record + "Music").empty(); }

    /// Hands it to the DJ, and lets the patrons arrive.
    void request(const std::string& record)
    {
        offer(record, DJ);
        // Outlasts the three seconds that the slow record needs after the upbeat one on the second
        // stage. With a shorter wait the next request could meet dj_too_soon.
        advance(3.2);
    }

    void expectAWinAfter(Autopilot& orla, Walkthrough rest)
    {
        rest(orla);
        orla.finish();
        EXPECT_TRUE(finishingTime());
    }
};

} // namespace

// Each stage is begun in turn because the same offer can get another answer: a coat slip earns
// sleaze_coat_slip on the first and sleaze_bad_pickup on the third.
TEST_F(Nightjar, EverybodyHasAnAnswerToTheWrongThing)
{
    begin(FIRST_STAGE);
    expectRefusals({{DJ, BEER, "dj_beer"},
                    {DJ, KARAOKE_SLIP, "dj_bad_pickup"},
                    {DJ, "", "dj_no_pickup"},
                    {SLEAZE, UPBEAT, "sleaze_record"},
                    {SLEAZE, DOWNTEMPO, "sleaze_record"},
                    {SLEAZE, COAT_SLIP, "sleaze_coat_slip"},
                    {SLEAZE, NACHOS, "sleaze_bad_pickup"},
                    {SLEAZE, "", "sleaze_no_pickup"},
                    {COAT_CHECK, BEER, "coat_check_beer"},
                    {COAT_CHECK, KARAOKE_SLIP, "coat_check_karaoke_slip"},
                    {COAT_CHECK, UPBEAT, "coat_check_bad_pickup"},
                    {COAT_CHECK, "", "coat_check_no_pickup"},
                    {"PropPoolTable", BEER, ""}});

    begin(SECOND_STAGE);
    expectRefusals({{DJ, CASH, "dj_bad_pickup"},
                    {SLEAZE, FAVORITE, "sleaze_record"},
                    {MINIBAR, BEER, "bartender_beer"},
                    {MINIBAR, UPBEAT, "bartender_bad_pickup"},
                    {MINIBAR, "", "bartender_no_pickup"},
                    {"HazardSpill2", COAT, "spill_bad_pickup"},
                    {"HazardSpill2", "", "spill_no_pickup"}});

    begin(THIRD_STAGE);
    expectRefusals({{DJ, BEER, "dj_beer"},
                    {DJ, COAT_SLIP, "dj_bad_pickup"},
                    {SLEAZE, COAT_SLIP, "sleaze_bad_pickup"},
                    {COAT_CHECK, KARAOKE_SLIP, "coat_check_karaoke_slip"}});
}

TEST_F(Nightjar, TheCountersHandOverABeerForCashAndOneCoatForTheSlip)
{
    begin(THIRD_STAGE);
    offer(CASH, MINIBAR);
    advance(0.2);
    EXPECT_EQ(heldItem(), BEER);
    EXPECT_TRUE(lastSaid("bartender_buy"));
    EXPECT_THAT(responses().back(), testing::HasSubstr("some Cash"));

    offer(COAT_SLIP, COAT_CHECK);
    advance(0.2);
    EXPECT_EQ(heldItem(), COAT);
    EXPECT_TRUE(lastSaid("coat_check_goodbye"));
    EXPECT_EQ(timesPlayed("RustleSound"), 1);
    // The coat check has one coat to give, so from now on even empty hands get the parting line
    // instead of coat_check_no_pickup.
    expectRefusals({{COAT_CHECK, COAT, "coat_check_return_goodbye"}, {COAT_CHECK, "", "coat_check_return_goodbye"}});
}

TEST_F(Nightjar, TheStreetDoorSendsHerBackEachTimeUntilSheHasHerCoat)
{
    Autopilot& orla = begin(FIRST_STAGE);
    for (std::size_t tries = 1; tries <= 2; ++tries) {
        orla.goTo("outdoors");
        EXPECT_EQ(responses().size(), tries);
        EXPECT_TRUE(lastSaid("forgot_coat"));
        orla.goTo(world().level().start);
    }
    EXPECT_FALSE(orla.canReachFinish());

    // The coat matters at the door: once past it she can be without it and still finish. The count
    // staying at two shows that the door did not speak again.
    hand(COAT);
    orla.goTo("outdoors");
    hand("");
    orla.finish();
    EXPECT_EQ(responses().size(), 2U);
}

TEST_F(Nightjar, TheDjTakesNoRecordWhileThePatronsMoveAndThenHandsTheOldOneBack)
{
    begin(FIRST_STAGE);
    offer(UPBEAT, DJ);
    advance(0.9);
    EXPECT_EQ(heldItem(), "");
    EXPECT_TRUE(lastSaid("dj_record"));
    // The lock concerns records, so a beer offered meanwhile still gets its usual refusal.
    expectRefusals({{DJ, DOWNTEMPO, "dj_too_soon"}, {DJ, BEER, "dj_beer"}});
    EXPECT_TRUE(isPlaying(UPBEAT));

    advance(0.7);
    EXPECT_EQ(displacement("patrons"), (Point{84, -230}));
    EXPECT_EQ(displacement("chair1"), (Point{37, -10}));
    EXPECT_EQ(action("patrons"), "dance_side");

    offer(DOWNTEMPO, DJ);
    EXPECT_EQ(heldItem(), UPBEAT);
    advance(1.7);
    EXPECT_TRUE(isPlaying(DOWNTEMPO));
    EXPECT_FALSE(isPlaying(UPBEAT));
    EXPECT_EQ(displacement("patrons"), Point{});
    EXPECT_EQ(displacement("chair1"), Point{});
    EXPECT_EQ(action("patrons"), "sitting");
    // Seated is not yet ready: 1.7 seconds after the exchange everyone is back in place, but the
    // DJ accepts a record only within the next 0.2.
    expectRefusals({{DJ, UPBEAT, "dj_too_soon"}});

    advance(0.2);
    offer(UPBEAT, DJ);
    EXPECT_EQ(heldItem(), DOWNTEMPO);
}

// The first two records give the reference places and the other 48 must hit them exactly, so that
// small errors left by each walk would add up and show.
TEST_F(Nightjar, FiftyRecordsLeaveEverybodyDancingAndSittingWhereTheFirstTwoDid)
{
    begin(FIRST_STAGE);
    const std::vector<std::string> people{"Patron1Spritesheet", "Patron2Spritesheet", "chair1", "chair2"};
    const auto places = [&] {
        std::vector<Point> anchors;
        for (const std::string& name : people)
            anchors.push_back(prop(name).anchor());
        return anchors;
    };
    request(UPBEAT);
    const std::vector<Point> dancing = places();
    request(DOWNTEMPO);
    const std::vector<Point> sitting = places();
    // Without this the comparisons below would pass even if nobody moved.
    EXPECT_NE(dancing, sitting);

    for (int record = 3; record <= 50; ++record) {
        const bool isUpbeat = record % 2 == 1;
        request(isUpbeat ? UPBEAT : DOWNTEMPO);
        ASSERT_EQ(places(), isUpbeat ? dancing : sitting) << "after record " << record;
    }
    EXPECT_EQ(action("patrons"), "sitting");
}

// The lock belongs to the patrons' walks and not to the change of record. Where nobody has to
// move, the next record is accepted a single tick later and the old one comes back.
TEST_F(Nightjar, ARecordThatMovesNobodyHoldsUpNoRequest)
{
    for (const auto& [stage, record] : {std::pair{FIRST_STAGE, DOWNTEMPO}, std::pair{SECOND_STAGE, FAVORITE}}) {
        begin(stage);
        offer(record, DJ);
        tick();
        EXPECT_TRUE(isPlaying(record));
        EXPECT_FALSE(isMover("Patron2Spritesheet"));

        offer(UPBEAT, DJ);
        EXPECT_EQ(heldItem(), record);
    }
}

// An empty record stands for the stage as it opens. The question is put after request() has let
// the patrons settle, since the way depends on where they stand.
TEST_F(Nightjar, EachRecordOpensOneWayAndShutsAnother)
{
    struct Row {
        int stage;
        std::string record;
        std::string open;
        std::string shut;
    };
    for (const Row& row : std::vector<Row>{{FIRST_STAGE, "", SLEAZE, BEER},
                                           {FIRST_STAGE, UPBEAT, BEER, SLEAZE},
                                           {SECOND_STAGE, "", MINIBAR, CASH},
                                           {SECOND_STAGE, "", SLEAZE, DOWNTEMPO},
                                           {SECOND_STAGE, UPBEAT, CASH, MINIBAR},
                                           {SECOND_STAGE, UPBEAT, DJ, "PickupMop"},
                                           {SECOND_STAGE, DOWNTEMPO, "PickupMop", COAT}}) {
        SCOPED_TRACE(row.record + " opens " + row.open);
        const Autopilot& orla = begin(row.stage);
        if (!row.record.empty())
            request(row.record);
        EXPECT_TRUE(orla.canReach(row.open));
        EXPECT_FALSE(orla.canReach(row.shut));
    }
}

TEST_F(Nightjar, TheSlowRecordSeatsAllFourOpensTheBathroomAndEndsTheSet)
{
    struct Evening {
        std::vector<std::string> earlier;
        double secondsToSit;
    };
    for (const Evening& evening : {Evening{{}, 1.45}, {{UPBEAT}, 3}, {{UPBEAT, FAVORITE}, 1.45}}) {
        SCOPED_TRACE(evening.earlier.size());
        begin(SECOND_STAGE);
        advance(1.3);
        EXPECT_EQ(action("patron2"), "cheer_back");
        for (const std::string& record : evening.earlier)
            request(record);

        offer(DOWNTEMPO, DJ);
        EXPECT_EQ(heldItem(), evening.earlier.empty() ? "" : evening.earlier.back());
        advance(evening.secondsToSit - 0.1);
        EXPECT_TRUE(blocksItsFirstPlace("bathroom_blocker1"));
        advance(0.3);
        EXPECT_FALSE(blocksItsFirstPlace("bathroom_blocker1"));
        EXPECT_FALSE(blocksItsFirstPlace("bathroom_blocker2"));

        // The seats form facing pairs: patron1 and patron3 look right, while patron2 and patron4,
        // at the larger x of each pair, look left.
        const std::vector<Point> seats{{220, 492}, {344, 492}, {1020, 431}, {1120, 441}};
        for (std::size_t i = 0; i < seats.size(); ++i) {
            const std::string patron = "patron" + std::to_string(i + 1);
            EXPECT_EQ(prop(patron).anchor(), seats[i]);
            EXPECT_EQ(prop(patron).scaleX() > 0, i % 2 == 0) << patron << " does not face the other";
            EXPECT_EQ(action(patron), "sitting");
            EXPECT_FALSE(isMover(patron));
        }
        // The slow record is final on this stage, so it has to come after everything the other
        // records are needed for.
        expectRefusals({{DJ, UPBEAT, "dj_set_over"}, {DJ, "", "dj_set_over"}});
    }
}

TEST_F(Nightjar, OnKaraokeNightTheSleazeGivesGroundOneBeerAtATime)
{
    const Autopilot& orla = begin(THIRD_STAGE);
    EXPECT_FALSE(orla.canReach(KARAOKE_SLIP));

    offer(BEER, SLEAZE);
    advance(1.2);
    EXPECT_TRUE(lastSaid("sleaze_beer"));
    EXPECT_EQ(displacement(SLEAZE), (Point{0, -100}));
    EXPECT_TRUE(orla.canReach(KARAOKE_SLIP));
    EXPECT_FALSE(orla.canReach(COAT_SLIP));

    offer(BEER, SLEAZE);
    advance(1);
    EXPECT_TRUE(lastSaid("sleaze_beer2"));
    EXPECT_EQ(displacement(SLEAZE), (Point{-105, -100}));
    EXPECT_TRUE(orla.canReach(COAT_SLIP));
    EXPECT_EQ(prop(SLEAZE).interactionTrigger(), Trigger::None);

    // The first beer lasts him nine seconds, however soon the second came.
    EXPECT_EQ(action(SLEAZE), "idle_beer");
    // This is 1.2 + 1 + 6.7 = 8.9 seconds after the first beer, and the next check is at 9.1. Had
    // the second beer restarted the nine seconds, he would keep it until 10.2.
    advance(6.7);
    EXPECT_EQ(action(SLEAZE), "idle_beer");
    advance(0.2);
    EXPECT_EQ(action(SLEAZE), "idle_side");
    EXPECT_EQ(displacement(SLEAZE), (Point{-105, -100}));
}

// At first the autopilot finds no safe way to the coat check and throws. The same goTo() at the
// end has to return without an exception, which is the proof that he is out of the way.
TEST_F(Nightjar, AnselmCannotBePassedUntilHeIsCalledUpToSing)
{
    Autopilot& orla = begin(THIRD_STAGE);
    EXPECT_THAT([&] { orla.goTo(COAT_CHECK); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no safe way")));

    const double beat = prop(ANSELM).anchor().y;
    offer(KARAOKE_SLIP, DJ);
    advance(2.5);
    // A pause in the middle of the sequence must not keep the rest of it from happening.
    pauseGame();
    resumeGame();
    orla.wait(1);
    EXPECT_TRUE(lastSaid("dj_karaoke_slip"));
    EXPECT_TRUE(isPlaying(FAVORITE));
    EXPECT_EQ(prop(DJ).interactionTrigger(), Trigger::None);
    EXPECT_EQ(prop(ANSELM).anchor(), (Point{615, beat + 145}));
    EXPECT_EQ(action(ANSELM), "idle_front");
    EXPECT_TRUE(isMover(ANSELM)) << "he no longer catches";
    for (const char* patron : {"patron1", "patron2", "patron3"})
        EXPECT_EQ(action(patron), "cheer_back");
    orla.goTo(COAT_CHECK);
}

// Taking an item puts down the one she holds, which is how a record gets mislaid. The upbeat
// record opens the way to the beer but shuts the one to the sleaze, so the slow one must be
// fetched and played again before he can have it.
TEST_F(Nightjar, TheFirstStageIsWonAfterTheNachosTheWrongRecordAndAMislaidOne)
{
    expectAWinAfter(begin(FIRST_STAGE), [](Autopilot& orla) {
        orla.take(NACHOS);
        orla.distract("CorbinSpritesheet");
        orla.take(DOWNTEMPO);
        orla.use(DJ);
        orla.take(UPBEAT);
        orla.use(DJ);
        // The slow record is left in the snug, and the beer by the DJ, who has turned it down.
        orla.take(BEER);
        orla.use(DJ);
        orla.take(KARAOKE_SLIP);
        orla.take(DOWNTEMPO);
        orla.use(DJ);
        orla.take(BEER);
        orla.use(SLEAZE);
        orla.take(COAT_SLIP);
        orla.use(COAT_CHECK);
        orla.goTo("outdoors");
    });
}

// The upbeat record opens the way to the cash but shuts the one to the minibar, so the favorite
// has to go back on before the cash can buy a beer. The slow record, out of reach at first, is
// taken after the sleaze has had that beer.
TEST_F(Nightjar, TheSecondStageIsWonAfterTheWrongRecordAndAMislaidOne)
{
    expectAWinAfter(begin(SECOND_STAGE), [](Autopilot& orla) {
        orla.take(FAVORITE);
        orla.use(DJ);
        orla.take(UPBEAT);
        orla.use(DJ);
        // The hit record is left on the stage, and has to be fetched with the slip.
        orla.take(CASH);
        orla.take(KARAOKE_SLIP);
        orla.take(FAVORITE);
        orla.use(DJ);
        orla.take(CASH);
        orla.use(MINIBAR);
        orla.use(DJ);
        orla.use(SLEAZE);
        orla.take(DOWNTEMPO);
        orla.use(DJ);
        orla.take("PickupMop");
        orla.use("HazardSpill2");
        orla.take(COAT);
        orla.goTo("outdoors");
    });
}

// Both walks and the DJ's lock are under way when the pause comes, and five seconds would end them
// if they ran on. The lock is tried right after resuming, before more time is played.
TEST_F(Nightjar, APauseHoldsTheWalksAndTheLockWithThem)
{
    begin(SECOND_STAGE);
    offer(BEER, SLEAZE);
    offer(UPBEAT, DJ);
    advance(0.4);
    pauseGame();
    const std::pair held{displacement("patron3"), displacement(SLEAZE)};
    advance(5);
    EXPECT_EQ((std::pair{displacement("patron3"), displacement(SLEAZE)}), held);

    resumeGame();
    expectRefusals({{DJ, FAVORITE, "dj_too_soon"}});
    advance(1);
    EXPECT_EQ(displacement("patron3"), (Point{-150, 200}));
    EXPECT_EQ(displacement(SLEAZE), (Point{-35, -76}));
}

TEST_F(Nightjar, LeavingInMidWalkLeavesNothingRunning)
{
    for (const auto& [stage, item] :
         {std::pair{FIRST_STAGE, UPBEAT}, std::pair{SECOND_STAGE, DOWNTEMPO}, std::pair{THIRD_STAGE, KARAOKE_SLIP}}) {
        begin(stage);
        offer(item, DJ);
        advance(0.3);
        offer(BEER, SLEAZE);
        releaseModule();

        const std::size_t said = responses().size();
        const int refreshes = timesHeard(GameNotifications::REFRESH_DYNAMIC_BOUNDS);
        // Longer than the nine seconds a beer lasts the sleaze on karaoke night, so that a timer
        // for it left running would also have fallen due.
        advance(10);
        EXPECT_EQ(responses().size(), said);
        EXPECT_EQ(timesHeard(GameNotifications::REFRESH_DYNAMIC_BOUNDS), refreshes);
    }
}

} // namespace vt::test
