/*
 * Plays the tea shop's three stages and checks the tutorial, the answers, the errands and the
 * customers' walks. Most script tests call offer() to skip the walking and then advance the clock
 * to see what has opened, moved or stopped. Tests of the route use the autopilot instead, which
 * has to walk to things and so notices when something is shut away. Stages are given by index from
 * 0, and begin() starts the application anew for each.
 */
#include "platform/tween/TweenClock.h"
#include "stages/StageTest.h"
#include "walkthroughs/stages/Walkthroughs.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* SPILL = "HazardSpill";
constexpr const char* SEATED = "Customer1Spritesheet";
constexpr const char* WAITING = "Customer2Spritesheet";
constexpr const char* SIGNPOST = "PropOpenSignpost";

constexpr const char* MOP = "PickupMop";
constexpr const char* RECEIPT = "PickupReceipt";
constexpr const char* TEA = "PickupBrewedTea";
constexpr const char* SIGN = "PickupClosedSign";
constexpr const char* CHAMOMILE = "PickupChamomile";

using TeaShop = StageTest;

// Plays the first stage with the second still locked, which is what brings the tutorial up. The
// steps are read from the recorded notifications, and their texts from the popup.
class Tutorial : public StageTest {
protected:
    Autopilot& beginTutorial(const Launch& launch = {})
    {
        Autopilot& orla = begin({.launch = launch, .isFirstTry = true});
        // Gives the tutorial time to begin before she moves. A test that wants her to be quicker
        // than that calls begin() itself.
        advance(1.5);
        return orla;
    }

    /// Lets the step come up, and checks its text and the thing that its arrow points at.
    void expectStep(std::string_view textId, std::string_view arrowTarget)
    {
        SCOPED_TRACE(textId);
        advance(1);
        EXPECT_FALSE(tutorialText().empty());
        EXPECT_EQ(tutorialText(), KelpMediator::sharedMediator().getCopy("tutorial", textId));
        EXPECT_LE(hud().tutorialPopup()->label().numLines(), 3);
        EXPECT_EQ(bodiesHeard(GameNotifications::SHOW_TUTORIAL_STEP).back().arrowLinkage, arrowTarget);
    }

    // The suffix goes to the first two texts only, movement and interaction; the later steps read
    // the same in both editions. Each expectStep() must follow the deed that brings its step up,
    // so the order of these lines is the order of the tutorial.
    void followTutorial(Edition edition, const std::string& textSuffix)
    {
        Autopilot& orla = beginTutorial({.edition = edition});
        expectStep("tut_movement" + textSuffix, "");
        orla.goTo("tutorial1");
        expectStep("tut_interaction" + textSuffix, WAITING);
        orla.use(WAITING);
        expectStep("tut_request_tea", TEA);
        orla.take(TEA);
        expectStep("tut_deliver_tea", WAITING);
        orla.use(WAITING);
        expectStep("tut_tea_complete", MOP);
        orla.take(MOP);
        expectStep("tut_deliver_mop", SPILL);
        orla.use(SPILL);
        expectStep("tut_mop_complete", SEATED);
        // Taking the receipt brings no step of its own, so both deeds lead to a single text.
        orla.take(RECEIPT);
        orla.use(SEATED);
        expectStep("tut_receipt_complete", SIGN);
        orla.take(SIGN);
        advance(1);
        // With the sign in her hand the popup is away, and it returns only when the signpost has
        // been dealt with.
        EXPECT_EQ(tutorialText(), "");
        orla.use(SIGNPOST);
        expectStep("tut_sign_complete", "RafeSpritesheet");
        orla.finish();

        // Nine steps, each announced once and in order; a repeated or skipped one would show here
        // even if the texts had matched.
        EXPECT_THAT(tutorialSteps(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    }
};

} // namespace

TEST_F(Tutorial, LeadsThroughEveryStepByKeys)
{
    followTutorial(Edition::WebPage, "_web");
}

TEST_F(Tutorial, LeadsThroughEveryStepByTouch)
{
    followTutorial(Edition::Phone, "_mobile");
}

TEST_F(Tutorial, DoesNotSendHerForTeaThatSheHasFoundAlready)
{
    Autopilot& orla = beginTutorial();
    orla.goTo("tutorial1");
    orla.take(TEA);
    advance(1);
    // The empty name parks the tea, so she speaks to the customer with nothing in her hand. Step
    // 2, which would send her for the tea, is passed over, and 3 follows 1.
    offer("", WAITING);
    advance(1);
    EXPECT_THAT(tutorialSteps(), ElementsAre(0, 1, 3));
}

TEST_F(Tutorial, GoesOnWhenSheIsThroughTheGateBeforeItBegins)
{
    // Without the wait of beginTutorial() she is past the gate and has the tea before the steps
    // get going, so 1 and 2 never come up.
    Autopilot& orla = begin({.isFirstTry = true});
    orla.goTo("tutorial1");
    orla.use(WAITING);
    orla.take(TEA);
    advance(1);
    EXPECT_THAT(tutorialSteps(), ElementsAre(0, 3));
}

TEST_F(Tutorial, StaysAwayOnAReplay)
{
    // Here isFirstTry stays false, so the second stage is unlocked before play, and a full
    // walkthrough brings up no step.
    playTeaShop1(begin(0));
    advance(1);
    EXPECT_THAT(tutorialSteps(), IsEmpty());
}

TEST_F(TeaShop, TheTutorialGateOpensFromEitherSideOfTheAisle)
{
    for (const Key side : {Key::Left, Key::Right}) {
        begin(0);
        hold(side, 0.5);
        hold(Key::Up, 1);
        // Up makes y smaller. She has to get more than her own width beyond the gate's anchor, so
        // merely touching it is not enough.
        EXPECT_LT(position().y, prop("tutorial1").anchor().y - GameConstants::PLAYER_W);
    }
}

TEST_F(TeaShop, WrongItemsAndEmptyHandsAreAnsweredAndChangeNothing)
{
    begin(1);
    // All rows share one run, which works because a refusal leaves the stage as it was. The last
    // row expects silence: the queue gives no answer even to the sign that will send it away.
    expectRefusals({
        {SPILL, "", "spill_no_pickup"},
        {SPILL, TEA, "spill_bad_pickup"},
        {SEATED, "", "seated_customer_no_pickup"},
        {SEATED, TEA, "seated_customer_tea"},
        {SEATED, CHAMOMILE, "seated_customer_tea"},
        {SEATED, MOP, "seated_customer_bad_pickup"},
        {WAITING, "", "waiting_customer_no_pickup"},
        {WAITING, CHAMOMILE, "waiting_customer_chamomile"},
        {WAITING, RECEIPT, "waiting_customer_receipt"},
        {WAITING, SIGN, "waiting_customer_bad_pickup"},
        {SIGNPOST, "", "signpost_no_pickup"},
        {SIGNPOST, MOP, "signpost_bad_pickup"},
        {"line_up", SIGN, ""},
    });
}

TEST_F(TeaShop, TheFirstWaitingCustomerHasOneAnswerToAllButHerTea)
{
    begin(0);
    // In the second stage the receipt has an answer of its own; here it gets the same one as the
    // empty hand.
    expectRefusals({
        {WAITING, "", "waiting_customer_no_pickup"},
        {WAITING, RECEIPT, "waiting_customer_no_pickup"},
        {WAITING, MOP, "waiting_customer_no_pickup"},
    });
}

TEST_F(TeaShop, AnErrandUsesUpItsItemAndOpensItsWayInItsOwnTime)
{
    // The obstacle is the prop whose footprint must open, which need not be the one that takes the
    // item. The delay is in seconds from the offer.
    struct Errand {
        const char* item;
        const char* prop;
        const char* obstacle;
        double opensAfter;
    };
    constexpr double MARGIN = 0.1;

    begin(1);
    for (const Errand& errand : {Errand{MOP, SPILL, SPILL, 0},
                                 {TEA, WAITING, WAITING, 0},
                                 {RECEIPT, SEATED, "push_in", 0.5},
                                 {SIGN, SIGNPOST, "line_up", 0.2}}) {
        SCOPED_TRACE(errand.item);
        offer(errand.item, errand.prop);
        EXPECT_EQ(heldItem(), "");
        EXPECT_EQ(prop(errand.prop).interactionTrigger(), Trigger::None);
        // Looks just before and just after the moment. For the receipt, due at 0.5, the way is
        // still shut at 0.4 and open at 0.6. With a delay of 0 the first look comes at once,
        // before any time has passed, and the second after 0.2.
        advance(std::max(0.0, errand.opensAfter - MARGIN));
        EXPECT_TRUE(blocksItsFirstPlace(errand.obstacle));
        advance(2 * MARGIN);
        EXPECT_FALSE(blocksItsFirstPlace(errand.obstacle));
    }
    EXPECT_FALSE(prop(SPILL).visible());
    EXPECT_FALSE(prop(SIGNPOST).visible());
    EXPECT_TRUE(prop("PropClosedSignpost").visible());
    EXPECT_EQ(timesPlayed("ChairDragSound"), 1);
    // An errand that succeeds is answered by what happens, not by a text.
    EXPECT_THAT(responses(), IsEmpty());
}

TEST_F(TeaShop, EachItemIsShutAwayUntilTheErrandBeforeIt)
{
    using Errands = std::vector<std::pair<const char*, const char*>>;
    // The order matters: each errand opens the way to the next item. The third stage has no
    // receipt, and there the mop comes before the tea.
    const Errands withReceipt{{TEA, WAITING}, {MOP, SPILL}, {RECEIPT, SEATED}, {SIGN, SIGNPOST}};
    const std::vector<Errands> stages{withReceipt, withReceipt, {{MOP, SPILL}, {TEA, WAITING}, {SIGN, SIGNPOST}}};

    for (int stage = 0; const Errands& errands : stages) {
        Autopilot& orla = begin(stage++);
        // Only the first stage has the tutorial's gate, which keeps even the first item out of
        // reach until she has passed it.
        if (world().level().id == 0) {
            EXPECT_FALSE(orla.canReach(TEA));
            orla.goTo("tutorial1");
        }
        for (auto errand = errands.begin(); errand != errands.end(); ++errand) {
            // Of the items still to come, just the current one may be within reach. At the start
            // of the first list that means the tea is, while the mop, the receipt and the sign are
            // not. Items already used are not asked about.
            for (auto later = errand; later != errands.end(); ++later)
                EXPECT_EQ(orla.canReach(later->first), later == errand) << world().level().logic << later->first;
            offer(errand->first, errand->second);
        }
    }
}

TEST_F(TeaShop, ServedCustomersWalkOutOfSightAndComeToRest)
{
    struct Exit {
        int stage;
        const char* item;
        const char* prop;
        const char* walker;
        double seconds;
        Point displacement;
    };

    begin(0);
    // Rows of the same stage run on in one play, so they must stay grouped by stage. The seconds
    // count from the offer to the end of the walk, and the displacement is from the place in the
    // level data.
    for (const Exit& exit : {Exit{0, RECEIPT, SEATED, SEATED, 8.9, {-595, 460}},
                             {0, TEA, WAITING, WAITING, 6.5, {-1000, 568}},
                             {0, SIGN, SIGNPOST, "line_up", 5.2, {-800, 0}},
                             {1, RECEIPT, SEATED, SEATED, 9.1, {338, 484}},
                             {1, TEA, WAITING, WAITING, 9.5, {499, 687}},
                             {1, SIGN, SIGNPOST, "line_up", 3.6, {-700, 0}},
                             {2, TEA, WAITING, WAITING, 13.25, {768, 579}},
                             {2, SIGN, SIGNPOST, "line_up", 4.6, {583, 0}}}) {
        SCOPED_TRACE(testing::Message() << "stage " << exit.stage << ", " << exit.walker);
        if (world().level().id != exit.stage)
            reload(exit.stage);

        offer(exit.item, exit.prop);
        // Allows a tenth of a second either way: a walk of 8.9 seconds must still be going at 8.8
        // and be over at 9.0.
        advance(exit.seconds - 0.1);
        EXPECT_TRUE(isMover(exit.walker));
        advance(0.2);
        EXPECT_FALSE(isMover(exit.walker));

        const auto& walker = dynamic_cast<const AnimatedProp&>(prop(exit.walker));
        EXPECT_EQ(displacement(exit.walker), exit.displacement);
        EXPECT_EQ(walker.currentAction(), "idle_side");
        // Out of sight means more than 150 units left of the level or more than 50 beyond its
        // right edge.
        EXPECT_TRUE(walker.anchorX() < -150 || walker.anchorX() > world().level().width + 50) << walker.anchorX();
    }
}

TEST_F(TeaShop, APauseHoldsTheCustomerButNotHerChair)
{
    begin(1);
    offer(RECEIPT, SEATED);
    pauseGame();
    advance(3);
    // The chair finishes its slide during the pause, while the customer has not left her seat. Her
    // walk starts only once play resumes.
    EXPECT_EQ(displacement(SEATED), Point{});
    EXPECT_EQ(displacement("push_in"), (Point{-60, -5}));
    EXPECT_FALSE(isMover("push_in"));

    resumeGame();
    advance(3);
    EXPECT_EQ(displacement(SEATED).x, -412);
}

TEST_F(TeaShop, QuittingMidWalkLeavesNothingRunning)
{
    startApplication({.isFirstTry = true});
    // The count must be taken when the application is up but the module not yet made, so the steps
    // of play() are written out here.
    const auto idleAnimations = runtime().shared<TweenClock>().animationCount();
    hostModule();
    ASSERT_TRUE(awaitLoad());
    startPlay();
    advance(1.5);

    offer(MOP, SPILL);
    offer(TEA, WAITING);
    offer(SIGN, SIGNPOST);
    offer(RECEIPT, SEATED);
    // Short enough that the walks, which last for seconds, are still under way when the module
    // goes.
    advance(0.2);
    releaseModule();

    EXPECT_EQ(runtime().shared<TweenClock>().animationCount(), idleAnimations);
}

TEST_F(TeaShop, TheChamomileBuysAWayPastAnselm)
{
    Autopilot& orla = begin(1);
    orla.take(CHAMOMILE);
    // The chamomile has to be in her hand by now. The usual walkthrough then follows, and must
    // pass without her being caught.
    orla.distract("AnselmSpritesheet");
    playTeaShop2(orla);
    orla.finish();
    EXPECT_EQ(timesCaught(), 0);
}

TEST_F(TeaShop, EveryItemCanBeSwappedForTheTreatAndFetchedAgain)
{
    for (const int stage : {1, 2}) {
        Autopilot& orla = begin(stage);
        const char* treat = stage == 1 ? CHAMOMILE : "PickupScone";
        bool isStraying = false;
        orla.onErrand = [&](std::string_view) {
            const std::string item = orla.heldItem();
            // The detour's own take() calls may come back to this handler. exchange() sets the
            // flag and returns its old value, so the first call goes on and a nested one returns
            // at once. An empty hand returns before the flag is touched.
            if (item.empty() || std::exchange(isStraying, true))
                return;
            orla.take(treat);
            // Fetching the item again puts the treat down, so the walkthrough goes on with what it
            // was carrying.
            orla.take(item);
            isStraying = false;
        };
        WALKTHROUGHS.at(stage).play(orla);
        orla.finish();
        EXPECT_TRUE(finishingTime());
    }
}

} // namespace vt::test
