/*
 * Plays the three courtroom stages in a small court built here, and checks nudged bystanders, the
 * judge who sends them home, the guards who give way and the jury that walks out. Three levels are
 * filled from one template and the fixture starts one by index. A case then places the player,
 * offers a prop something, advances the clock and compares displacements, grid cells, collisions,
 * sounds and responses. The times matter, as many checks fall just before or just after a walk or
 * a rest ends.
 */
#include "game/assets/GameSFX.h"
#include "platform/base/Strings.h"
#include "stages/StageTest.h"

namespace vt::test {

namespace {

// Positions in the level list that courtrooms() builds, so they must keep step with its order.
constexpr int FIRST = 0;
constexpr int SECOND = 1;
constexpr int THIRD = 2;

constexpr const char* COP = "CopSpritesheet";
constexpr const char* LAWYER = "LawyerSpritesheet";
constexpr const char* REPORTER = "ReporterSpritesheet";
constexpr const char* JUDGE = "PropJudge";
constexpr const char* STENOGRAPHER = "PropStenographer";
constexpr const char* GAVEL = "PickupGavel";
constexpr const char* RIBBON = "PickupInkRibbon";
constexpr const char* EVIDENCE = "PickupEvidence";
constexpr const char* MOP = "PickupMop";
// While he rests the judge answers in the log and not to the player, so the cases count this line.
constexpr const char* RESTING = "Judge is currently disabled";

// Pixels from one square to the next. It has to agree with the template, where the cop stands at x
// 700 and the lawyer, one square to the right, at 829.
constexpr double GRID = 129;

/// A courtroom without walls. The guards come first, so that a bystander's linkage names the bystander. On the grid:
///
///     x:   2     3     4
///     y 2  cop   lawyer
///     y 3              reporter
///
/// The cop faces left and cannot be nudged to the right; a nudge to the left takes the reporter two squares' length.
constexpr const char* COURTROOM = R"(
<level id="{id}" logic="{logic}" prerender="TeaShop1Background" url="assets/backgrounds/TeaShop1" w="1350" h="1050"
       scroll_min="-195" scroll_max="260" scroll_max_y="100" scrollable_w="1280" start_x="300" start_y="800"
       end_area="100,950,100,80" distraction_anim="drink_front">
  <pickups>
    <pickup linkage="PickupGavel" x="200" y="300"/> <pickup linkage="PickupInkRibbon" x="260" y="300"/>
    <pickup linkage="PickupEvidence" x="320" y="300"/> <pickup linkage="PickupMop" x="380" y="300"/>
  </pickups>
  <props>
    <prop linkage="CopSpritesheet" interaction_id="guard1" x="500" y="850" action="idle_side"/>
    <prop linkage="CopSpritesheet" interaction_id="guard2" x="560" y="850" action="idle_side"/>
    <prop linkage="PropJudge" x="640" y="280" trigger="2"/>
    <prop linkage="PropEmpty" interaction_id="judge" x="640" y="330" trigger="3"/>
    <prop linkage="PropStenographer" x="400" y="400" trigger="2"/>
    <prop linkage="CopSpritesheet" interaction_id="bystander" x="700" y="500" trigger="2" action="idle_side"
          flip="y" grid_pos="2,2" movable="1,0,1,1"/>
    <prop linkage="LawyerSpritesheet" interaction_id="bystander" x="829" y="500" trigger="2" action="idle_back"
          grid_pos="3,2" movable="1,1,1,1"/>
    <prop linkage="ReporterSpritesheet" interaction_id="bystander" x="958" y="629" trigger="2" action="idle_side"
          grid_pos="4,3" movable="2,1,1,1"/>
    {more}
  </props>
</level>)";

/// What the trial adds: the defendant, his lawyer, who stands nowhere on the grid, and the jury.
constexpr const char* TRIAL = R"(
    <prop linkage="Patron1Spritesheet" x="700" y="760" trigger="2" action="idle_side"/>
    <prop linkage="LawyerSpritesheet" interaction_id="counsel" x="800" y="760" trigger="2" action="idle_side"/>
    <prop linkage="Patron2Spritesheet" interaction_id="juror1" x="1100" y="400" action="idle_side" flip="y"/>
    <prop linkage="Patron2Spritesheet" interaction_id="juror2" x="1100" y="490" action="idle_side" flip="y"/>
    <prop linkage="Patron2Spritesheet" interaction_id="juror3" x="1100" y="580" action="idle_side" flip="y"/>)";

// A blocking_rect is left, top, width and height relative to the anchor. The people's
// -25,-20,50,40 is centred on the anchor, the judge's -90,-80,180,80 has its centre 40 above it.
// An article ends in a space because the display name follows directly, as in "a Gavel".
constexpr const char* KINDS = R"(
<props_data>
  <prop linkage="CopSpritesheet" blocking_rect="-25,-20,50,40">
    <animation id="idle_back" offset="0,24"/> <animation id="idle_side" offset="0,24"/>
    <animation id="walk_front" offset="0,24"/> <animation id="walk_side" offset="0,24"/>
    <animation id="walk_back" offset="0,24"/>
  </prop>
  <prop linkage="LawyerSpritesheet" blocking_rect="-25,-20,50,40">
    <animation id="idle_back" offset="0,24"/> <animation id="idle_side" offset="0,24"/>
    <animation id="walk_front" offset="0,24"/> <animation id="walk_side" offset="0,24"/>
    <animation id="walk_back" offset="0,24"/>
  </prop>
  <prop linkage="ReporterSpritesheet" blocking_rect="-25,-20,50,40">
    <animation id="idle_back" offset="0,24"/> <animation id="idle_side" offset="0,24"/>
    <animation id="walk_front" offset="0,24"/> <animation id="walk_side" offset="0,24"/>
    <animation id="walk_back" offset="0,24"/>
  </prop>
  <prop linkage="Patron1Spritesheet" blocking_rect="-25,-20,50,40"><animation id="idle_side" offset="0,24"/></prop>
  <prop linkage="Patron2Spritesheet" blocking_rect="-25,-20,50,40">
    <animation id="idle_side" offset="0,24"/> <animation id="walk_side" offset="0,24"/>
    <animation id="walk_back" offset="0,24"/>
  </prop>
  <prop linkage="PropJudge" blocking_rect="-90,-80,180,80"/>
  <prop linkage="PropStenographer" blocking_rect="-55,-50,110,50"/>
  <prop linkage="PropEmpty"/>
</props_data>
<pickups_data>
  <pickup linkage="PickupGavel" display_name="Gavel" article="a "/>
  <pickup linkage="PickupInkRibbon" display_name="Ink Ribbon" article="an "/>
  <pickup linkage="PickupEvidence" display_name="Evidence" article="the "/>
  <pickup linkage="PickupMop" display_name="Mop" article="a "/>
</pickups_data>)";

// Fills the template once for each stage and puts the shared kinds after the levels. The middle
// stage alone gets the trial's props.
std::string courtrooms()
{
    std::string levels;
    for (const auto& [id, logic, more] :
         {std::tuple{"0", "Courtroom1", ""}, std::tuple{"1", "Courtroom2", TRIAL}, std::tuple{"2", "Courtroom3", ""}}) {
        std::string level = replaceFirst(COURTROOM, "{id}", id);
        level = replaceFirst(level, "{logic}", logic);
        levels += replaceFirst(level, "{more}", more);
    }
    return "<game><levels>" + levels + "</levels>" + KINDS + "</game>";
}

class Courtroom : public StageTest {
protected:
    void beginCourt(int stage) { begin(StageChoice{.index = stage, .levelData = courtrooms()}); }

    // The cast is to a reference, so a prop without animations throws std::bad_cast here.
    const AnimatedProp& figure(std::string_view name) const { return dynamic_cast<const AnimatedProp&>(prop(name)); }

    /// Puts her there at once, as far as the script can tell.
    void standAt(Point place) { const_cast<CollisionManager&>(world().collisions()).warpPlayer(place); }

    /// She nudges the bystander from that offset to its anchor, with empty hands.
    void nudge(std::string_view bystander, Point from)
    {
        // The anchor is read at the moment of the nudge, so a second nudge is aimed at where the
        // bystander stands by then.
        standAt(prop(bystander).anchor() + from);
        offer("", bystander);
    }

    // Squares moved since the stage began: a cop sent from 2,2 to 1,2 gives {-1, 0}. This is kept
    // apart from the pixels walked, and the two need not agree.
    Point gridOffset(std::string_view name) const
    {
        const Prop& bystander = prop(name);
        return {static_cast<double>(bystander.gridX() - bystander.originalGridX()),
                static_cast<double>(bystander.gridY() - bystander.originalGridY())};
    }

    bool facesRight(std::string_view name) const { return prop(name).scaleX() > 0; }
    // Lays the centre of the block from the level data on the present anchor, to see whether the
    // collision map has followed the prop. One point is tested, not the whole rectangle.
    bool blocksWhereItStands(std::string_view name) const
    {
        return collisionMap().isBlocked(prop(name).anchor() + dataRect(name).centre());
    }
    /// As the level data gives it.
    Rect dataRect(std::string_view name) const
    {
        const std::vector<PropData>& props = world().level().props;
        // An id wins over a linkage, so the whole list is searched for ids before a linkage is
        // compared.
        for (const bool byId : {true, false}) {
            // Searched from the back, for the last match: both guards and the bystander share
            // CopSpritesheet, and the bystander is listed after them.
            const auto found = std::find_if(props.rbegin(), props.rend(), [&](const PropData& data) {
                return (byId ? data.interactionId : data.linkage) == name;
            });
            if (found != props.rend())
                return found->kind.blockingRect.value();
        }
        throw std::logic_error("no prop " + std::string(name));
    }

    int timesResting() const { return static_cast<int>(host.printed(RESTING).size()); }
};

} // namespace

// Measured from his middle, 50,30 is 50 across and 30 + 20 = 50 down, and the tie goes to the
// vertical; 51,30 is 51 against 50 and goes sideways. Each row begins a fresh court, since he can
// be nudged once.
TEST_F(Courtroom, ANudgeGoesAwayFromHerAlongTheAxisOnWhichSheIsFartherOff)
{
    struct Nudge {
        const char* where;
        Point from;
        Point walked;
        Point step;
        std::string response;
        bool facesRight;
    };
    // The cop's middle, for this, is 20 behind his anchor.
    const std::vector<Nudge> nudges{
        {"from the right", {60, 0}, {-GRID, 0}, {-1, 0}, "", false},
        {"from the left, where he may not go", {-60, -20}, {}, {}, "no_room_to_move", true},
        {"from the front", {0, 100}, {0, -GRID}, {0, -1}, "", false},
        {"from behind", {10, -100}, {0, GRID}, {0, 1}, "", false},
        {"exactly diagonal", {50, 30}, {0, -GRID}, {0, -1}, "", false},
        {"a little more to the side", {51, 30}, {-GRID, 0}, {-1, 0}, "", false},
    };
    for (const Nudge& each : nudges) {
        SCOPED_TRACE(each.where);
        beginCourt(FIRST);
        const std::size_t earlier = responses().size();
        ASSERT_FALSE(facesRight(COP));

        nudge(COP, each.from);
        if (each.response.empty()) {
            EXPECT_EQ(responses().size(), earlier);
        } else {
            EXPECT_TRUE(lastSaid(each.response));
        }
        advance(0.5);

        EXPECT_EQ(displacement(COP), each.walked);
        EXPECT_EQ(gridOffset(COP), each.step);
        // A refused nudge still turns him: pushed from the left he ends facing right on his own
        // square. Nudges up or down leave him facing left, as he began.
        EXPECT_EQ(facesRight(COP), each.facesRight);
    }
}

TEST_F(Courtroom, ANudgeOfTwoWalksTwoSquaresInAStepOfTheGridWithItsFootsteps)
{
    beginCourt(FIRST);
    nudge(REPORTER, {60, 0});
    EXPECT_TRUE(isMover(REPORTER));
    EXPECT_EQ(figure(REPORTER).currentAction(), "walk_side");

    // This check falls inside the walk, strictly between start and end, so that a jump straight to
    // the end would be noticed.
    advance(0.2);
    EXPECT_GT(displacement(REPORTER).x, -2 * GRID);
    EXPECT_LT(displacement(REPORTER).x, 0);
    advance(0.3);

    EXPECT_EQ(displacement(REPORTER), (Point{-2 * GRID, 0}));
    EXPECT_EQ(gridOffset(REPORTER), (Point{-1, 0}));
    EXPECT_FALSE(isMover(REPORTER));
    EXPECT_EQ(figure(REPORTER).currentAction(), "idle_back");
    // The block has to be set down at the new place and lifted from the old one, or she would bump
    // into nothing.
    EXPECT_TRUE(blocksWhereItStands(REPORTER));
    EXPECT_FALSE(blocksItsFirstPlace(REPORTER));
    EXPECT_EQ(timesPlayed(GameSFX::RUSTLE_SOUND), 1);
    EXPECT_EQ(timesPlayed(GameSFX::FOOTSTEP_SOUND), 3);
}

TEST_F(Courtroom, ANudgeIsRefusedOnceMovedAndTowardsAPointTakenOrBeingWalkedTo)
{
    beginCourt(FIRST);
    nudge(LAWYER, {60, 0}); // Left, where the cop stands.
    EXPECT_TRUE(lastSaid("no_room_to_move"));
    EXPECT_FALSE(isMover(LAWYER));

    nudge(REPORTER, {60, 0}); // Left, under the lawyer.
    // No time has passed since the reporter's nudge, so square 3,3 must count as taken from the
    // moment the reporter sets off from 4,3.
    nudge(LAWYER, {0, -100}); // Down, where the reporter is going.
    EXPECT_TRUE(lastSaid("no_room_to_move"));

    nudge(COP, {0, 100});
    advance(0.5);
    // Square 2,2 below him is empty again and he may move down, so it is the earlier nudge alone
    // that forbids this one.
    nudge(COP, {0, -100});
    EXPECT_TRUE(lastSaid("already_moved"));
    advance(0.5);

    EXPECT_EQ(displacement(LAWYER), (Point{}));
    EXPECT_EQ(gridOffset(LAWYER), (Point{}));
    EXPECT_EQ(displacement(COP), (Point{0, -GRID}));
    EXPECT_EQ(timesPlayed(GameSFX::RUSTLE_SOUND), 2);
}

// The checks at home come 1.5 seconds after the first call, inside the rest, and 1.6 more make
// 3.1, just past its end.
TEST_F(Courtroom, TheJudgeSendsEveryoneHomeAndThenRestsForThreeSeconds)
{
    beginCourt(FIRST);
    nudge(COP, {60, 0});
    nudge(LAWYER, {0, 100});
    nudge(REPORTER, {60, 0});
    advance(0.5);

    offer("", JUDGE);
    EXPECT_TRUE(lastSaid("judge_used"));
    EXPECT_EQ(timesPlayed(GameSFX::GAVEL_SOUND), 1);
    advance(1.5);
    for (const char* bystander : {COP, LAWYER, REPORTER}) {
        SCOPED_TRACE(bystander);
        EXPECT_EQ(displacement(bystander), (Point{}));
        EXPECT_EQ(gridOffset(bystander), (Point{}));
        // Coming home also clears the mark left by the one nudge allowed, without which the last
        // nudge of this case would be refused.
        EXPECT_FALSE(figure(bystander).alreadyMoved);
        EXPECT_FALSE(isMover(bystander));
    }

    // Still resting: a line in the log, and nothing else.
    const std::size_t said = responses().size();
    offer("", JUDGE);
    EXPECT_EQ(responses().size(), said);
    EXPECT_EQ(timesPlayed(GameSFX::GAVEL_SOUND), 1);
    EXPECT_EQ(timesResting(), 1);

    // Rested, he bangs the gavel though everyone is home, and rests again.
    advance(1.6);
    offer("", JUDGE);
    EXPECT_TRUE(lastSaid("judge_used"));
    EXPECT_EQ(timesPlayed(GameSFX::GAVEL_SOUND), 2);
    // Asked again at once he refuses, so the second call began a rest of its own although nobody
    // had to walk.
    offer("", JUDGE);
    EXPECT_EQ(timesResting(), 2);

    // And each can be nudged again.
    nudge(COP, {60, 0});
    advance(0.5);
    EXPECT_EQ(displacement(COP), (Point{-GRID, 0}));
}

TEST_F(Courtroom, AJudgeCalledInTheMiddleOfANudgeStillBringsEveryoneHome)
{
    // Each return sets off after a delay of its own, often before the nudge has ended.
    beginCourt(FIRST);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        nudge(REPORTER, {60, 0});
        offer("", JUDGE);
        // Longer than the judge's rest, so that the next round's call counts. With a shorter round
        // he would refuse it, and the reporter would stay 258 pixels from home.
        advance(3.1);
        EXPECT_EQ(displacement(REPORTER), (Point{}));
        EXPECT_EQ(gridOffset(REPORTER), (Point{}));
        EXPECT_FALSE(isMover(REPORTER));
    }
}

// A refusal for want of the gavel must neither send anyone home nor start the judge's rest,
// otherwise the gavel offered afterwards would be turned away.
TEST_F(Courtroom, TheTrialsJudgeGivesOrderOnlyWithHisGavel)
{
    beginCourt(SECOND);
    nudge(COP, {60, 0});
    for (const char* item : {"", MOP}) {
        offer(item, JUDGE);
        EXPECT_TRUE(lastSaid("missing_gavel"));
    }
    advance(1.5);
    EXPECT_EQ(displacement(COP), (Point{-GRID, 0}));

    offer(GAVEL, JUDGE);
    EXPECT_EQ(heldItem(), "");
    // The gavel leaves her hands at once, but the answer comes between 0.4 and 0.6 seconds later.
    advance(0.4);
    EXPECT_FALSE(lastSaid("gave_gavel"));
    advance(0.2);
    EXPECT_TRUE(lastSaid("gave_gavel"));
    advance(1);
    EXPECT_EQ(displacement(COP), (Point{}));
    EXPECT_EQ(timesPlayed(GameSFX::GAVEL_SOUND), 0);

    offer("", JUDGE);
    EXPECT_EQ(timesResting(), 1);
}

// Calls the proximity handler directly instead of walking her there. The mop is passed to show
// that a full hand does not suppress the hint.
TEST_F(Courtroom, NearTheJudgeOrABystanderSheIsToldWhatSheCanDo)
{
    beginCourt(FIRST);
    auto& script = const_cast<StageLogic&>(world().script());
    for (const auto& [id, response] : {std::pair{"judge", "use_judge"}, std::pair{"bystander", "request_nudge"}}) {
        script.handleProximity(id, &pickup(MOP), std::nullopt);
        EXPECT_TRUE(lastSaid(response));
    }
    const std::size_t said = responses().size();
    script.handleProximity("guard1", nullptr, std::nullopt);
    EXPECT_EQ(responses().size(), said);
}

TEST_F(Courtroom, TheInkRibbonMovesBothGuardsWithWhatTheyBlock)
{
    beginCourt(FIRST);
    expectRefusals({{STENOGRAPHER, "", "stenographer_no_pickup"}, {STENOGRAPHER, MOP, "stenographer_no_pickup"}});

    offer(RIBBON, STENOGRAPHER);
    EXPECT_EQ(heldItem(), "");
    EXPECT_EQ(prop(STENOGRAPHER).interactionTrigger(), Trigger::None);
    advance(0.2);
    EXPECT_FALSE(facesRight("guard1"));
    EXPECT_FALSE(facesRight("guard2"));
    advance(0.2);
    EXPECT_FALSE(lastSaid("stenographer_got_ribbon"));
    advance(0.4);

    EXPECT_TRUE(lastSaid("stenographer_got_ribbon"));
    const std::vector<std::pair<const char*, Point>> guards{{"guard1", {-30, 30}}, {"guard2", {-40, 60}}};
    for (const auto& [guard, walked] : guards) {
        SCOPED_TRACE(guard);
        EXPECT_EQ(displacement(guard), walked);
        EXPECT_TRUE(facesRight(guard));
        EXPECT_FALSE(isMover(guard));
        EXPECT_TRUE(blocksWhereItStands(guard));
        // Even guard1's walk of 30 by 30 is more than half the 50 by 40 block each way, so the
        // moved block no longer covers the point where he first stood.
        EXPECT_FALSE(blocksItsFirstPlace(guard));
    }
}

// Here guard1 steps aside alone, and his block is taken away instead of carried along. It lasts
// into the walk, still there at 0.3 seconds and gone by 0.6.
TEST_F(Courtroom, TheLaterStagesGuardStopsBlockingWhenHeArrives)
{
    for (const auto& [stage, walked] : {std::pair{SECOND, Point{-65, 30}}, std::pair{THIRD, Point{-38, 80}}}) {
        SCOPED_TRACE(stage);
        beginCourt(stage);
        offer(RIBBON, STENOGRAPHER);
        EXPECT_EQ(prop("guard1").interactionTrigger(), Trigger::None);
        advance(0.3);
        EXPECT_TRUE(blocksItsFirstPlace("guard1"));

        advance(0.3);
        EXPECT_EQ(displacement("guard1"), walked);
        EXPECT_FALSE(blocksItsFirstPlace("guard1"));
        EXPECT_FALSE(blocksWhereItStands("guard1"));
        EXPECT_TRUE(facesRight("guard1"));
        EXPECT_EQ(displacement("guard2"), (Point{}));
        EXPECT_TRUE(blocksItsFirstPlace("guard2"));
    }
}

// The counsel goes by his id because the bystander shares his linkage. The gavel's row has to stay
// last, since the check after it reads the latest response.
TEST_F(Courtroom, TheDefendantAndHisLawyerAnswer)
{
    beginCourt(SECOND);
    expectRefusals({{"Patron1Spritesheet", "", "defendant"},
                    {"Patron1Spritesheet", EVIDENCE, "defendant"},
                    {"counsel", "", "defendant_lawyer_no_pickup"},
                    {"counsel", GAVEL, "defendant_lawyer_bad_pickup"}});
    EXPECT_TRUE(contains(responses().back(), "a Gavel")) << responses().back();
}

TEST_F(Courtroom, TheJuryWalksOutForTheEvidenceAndAPauseHoldsThem)
{
    beginCourt(SECOND);
    offer(EVIDENCE, "counsel");
    EXPECT_EQ(heldItem(), "");
    EXPECT_EQ(prop("counsel").interactionTrigger(), Trigger::None);
    advance(0.4);

    pauseGame();
    // Noted once the pause has begun, so the jurors are compared with the places where it caught
    // them.
    std::vector<Point> held;
    for (const char* juror : {"juror1", "juror2", "juror3"})
        held.push_back(displacement(juror));
    advance(2);
    EXPECT_EQ(displacement("juror1"), held[0]);
    EXPECT_EQ(displacement("juror2"), held[1]);
    EXPECT_EQ(displacement("juror3"), held[2]);
    EXPECT_TRUE(lastSaid("defendant_lawyer_evidence")) << "a late response runs on through a pause";
    resumeGame();

    // With the 0.4 seconds before the pause this makes 1.35, too early for the last juror; half a
    // second later all three have arrived.
    advance(0.95);
    EXPECT_TRUE(blocksItsFirstPlace("juror3"));
    advance(0.5);
    // By the level's coordinates they end in a row: 400 - 168, 490 - 258 and 580 - 348 are all
    // 232, with x at 1348, 1268 and 1188, 80 apart.
    const std::vector<std::tuple<const char*, Point, bool>> jury{
        {"juror1", {248, -168}, false}, {"juror2", {168, -258}, false}, {"juror3", {88, -348}, true}};
    for (const auto& [juror, walked, isFacingRight] : jury) {
        SCOPED_TRACE(juror);
        EXPECT_EQ(displacement(juror), walked);
        EXPECT_EQ(facesRight(juror), isFacingRight);
        EXPECT_FALSE(isMover(juror));
        EXPECT_FALSE(blocksItsFirstPlace(juror));
        EXPECT_TRUE(blocksWhereItStands(juror));
    }
}

// Leaves twice with work pending, by loading the stage again and by releasing the module. The
// judge's returns and the stenographer's late answer are still due then, and would show as new
// footsteps or responses.
TEST_F(Courtroom, NothingScheduledActsOnceTheStageIsLeft)
{
    beginCourt(FIRST);
    const auto leaveBusy = [this](const std::function<void()>& leave) {
        nudge(COP, {60, 0});
        advance(0.5);
        offer("", JUDGE);
        offer(RIBBON, STENOGRAPHER);
        const std::size_t said = responses().size();
        const int footsteps = timesPlayed(GameSFX::FOOTSTEP_SOUND);
        leave();
        advance(3.5);
        EXPECT_EQ(responses().size(), said);
        EXPECT_EQ(timesPlayed(GameSFX::FOOTSTEP_SOUND), footsteps);
    };

    leaveBusy([this] { reload(FIRST); });
    offer("", JUDGE);
    EXPECT_TRUE(lastSaid("judge_used")) << "the new judge is not resting";
    // Lets the new judge's rest end, so that the second run's call to him is accepted and again
    // has a return to schedule.
    advance(3.1);

    leaveBusy([this] { releaseModule(); });
}

} // namespace vt::test
