/*
 * Makes wrong moves in the three courtrooms and checks that each stage can still be won. A nudged
 * officer can block the floor in front of a pickup, and calling the judge sends him home again.
 * After that the first and third tests hand over to the ordinary walkthrough, while the second
 * plays its own script to the end.
 */
#include "stages/StageTest.h"
#include "walkthroughs/autopilot/FloorGrid.h"
#include "walkthroughs/stages/Nudges.h"
#include "walkthroughs/stages/Walkthroughs.h"

namespace vt::test {

namespace {

constexpr int FIRST = 6;
constexpr int SECOND = 7;
constexpr int THIRD = 8;

class Courthouse : public StageTest {
protected:
    /// Whether she could walk to within that distance of the pickup, in her own width.
    bool canGetNear(std::string_view linkage, double distance = 45) const
    {
        // Built anew on each call, so it sees the officer where he stands now. One reachable cell
        // in the box around the pickup is enough.
        const FloorGrid grid(world(), GameConstants::PLAYER_W / 2);
        const Point place = pickup(linkage).anchor();
        CellSet near;
        grid.forEachCellIn(Rect{place.x, place.y}.inflated(distance), [&](Cell cell) { near.set(cell); });
        return !(grid.reachable() & near).isEmpty();
    }

    void expectToWinWith(Autopilot& orla, Walkthrough walkthrough)
    {
        // Starts from wherever the mistake and its repair have left her, not from a fresh stage.
        walkthrough(orla);
        orla.finish();
        EXPECT_TRUE(finishingTime());
    }
};

} // namespace

TEST_F(Courthouse, TheOfficerNudgedAlongTheGalleryShutsItUntilTheJudgeSendsHimBack)
{
    Autopilot& orla = begin(FIRST);
    nudge(orla, bystanderFrom(orla, 1, 1), Autopilot::RIGHT);
    EXPECT_FALSE(canGetNear("PickupInkRibbon"));

    callToOrder(orla);
    EXPECT_TRUE(lastSaid("judge_used"));
    expectToWinWith(orla, playCourtroom1);
}

TEST_F(Courthouse, TheTrialSurvivesAGavellessJudgeTheWrongThingForTheLawyerAndTheJudgeCalledTwice)
{
    Autopilot& orla = begin(SECOND);
    orla.use("judge");
    EXPECT_TRUE(lastSaid("missing_gavel"));

    orla.take("PickupGavel");
    orla.use("judge");
    // The reply to the gavel comes after a delay.
    orla.wait(0.6);
    EXPECT_TRUE(lastSaid("gave_gavel"));
    // From the front first: the defence opens, and the evidence is shut under the officer.
    nudge(orla, bystanderFrom(orla, 1, 1), Autopilot::FRONT);
    EXPECT_FALSE(canGetNear("PickupEvidence"));
    orla.take("PickupDoughnut");
    orla.use("lawyer");
    EXPECT_TRUE(lastSaid("defendant_lawyer_bad_pickup"));

    callToOrder(orla);
    // Counted after the judge has been called, so that a second call straight away must add no
    // reply.
    const std::size_t said = responses().size();
    orla.use("judge");
    EXPECT_EQ(responses().size(), said) << "the judge is resting";

    const Prop& officer = bystanderFrom(orla, 1, 1);
    // The two nudges open different ways: to the right frees the evidence, to the front frees the
    // lawyer. The judge has to send the officer home in between.
    nudge(orla, officer, Autopilot::RIGHT);
    orla.take("PickupEvidence");
    callToOrder(orla);
    nudge(orla, officer, Autopilot::FRONT);
    orla.use("lawyer");
    orla.take("PickupInkRibbon");
    orla.use("PropStenographer");
    orla.finish();
    EXPECT_TRUE(finishingTime());
}

TEST_F(Courthouse, TheOfficerNudgedOntoTheRibbonIsSentBackByTheJudge)
{
    Autopilot& orla = begin(THIRD);
    // Here the officer starts from another square, and pushing him to the back is what shuts off
    // the ribbon.
    nudge(orla, bystanderFrom(orla, 2, 1), Autopilot::BACK);
    EXPECT_FALSE(canGetNear("PickupInkRibbon"));

    callToOrder(orla);
    expectToWinWith(orla, playCourtroom3);
}

} // namespace vt::test
