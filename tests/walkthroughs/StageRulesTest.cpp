/*
 * Plays every walkthrough on its stage and checks the time against gold, the moment the finish
 * opens, the patrols' routes and how people walk. begin() starts the stage and returns an
 * autopilot whose ticks also run the test's own check. What goes wrong on a walk is gathered in a
 * set and judged at the end, so one failure can name several faults. obstacleAt() serves both the
 * routes as planned and the people as they really move.
 */
#include "core/proxies/StagesProxy.h"
#include "platform/base/Strings.h"
#include "support/GameTest.h"
#include "walkthroughs/stages/Walkthroughs.h"

#include <gmock/gmock.h>
#include <set>

namespace vt::test {

namespace {

using testing::IsEmpty;

/// What every stage keeps, on the shipped level data and the real scripts.
class EveryStage : public GameTest, public testing::WithParamInterface<StageWalkthrough> {
protected:
    // The autopilot runs a frame while it is being made, so the check is called before this
    // returns. Whatever it refers to has to exist by then.
    Autopilot begin(
        const Launch& launch = {}, const std::function<void()>& afterEachFrame = [] {})
    {
        // Gives an empty success in place of the failure that a server address without a rule
        // would get.
        host.http().serve("/collect", "");
        play({.index = GetParam().index, .launch = launch});
        // The check is captured by value, since the parameter may refer to a temporary that is
        // gone when the autopilot ticks.
        return {host, [this, afterEachFrame] {
                    tick();
                    afterEachFrame();
                }};
    }

    void expectGold(const Launch& launch)
    {
        Autopilot orla = begin(launch);
        GetParam().play(orla);
        orla.finish();

        // A stage that was not finished gives -1, which fails the lower bound.
        const int seconds = finishingTime().value_or(-1);
        const auto gold = proxy<StagesProxy>().getSelectedStage().gold;
        std::cout << GetParam().name << ": " << seconds << " s; gold is " << gold << " s\n";
        // With gold at 100 s, the walkthrough has to take 45 to 90 s. A faster one means that gold
        // is too easy, a slower one that it leaves a person too little to spare.
        EXPECT_GE(seconds, 0.45 * gold);
        EXPECT_LE(seconds, 0.9 * gold);
        EXPECT_THAT(host.printed("[ERROR]"), IsEmpty());
        EXPECT_THAT(host.printed("[WARNING]"), IsEmpty());
    }

    /// What a person standing there would be inside. Gates and doors are drawn where only scripted people pass, and
    /// seats are for sitting on.
    std::string obstacleAt(Point place) const
    {
        // Finds the words anywhere in the name and in any case, so a thing called SideGate2 would
        // be passable.
        const auto isPassable = [](const std::string& name) {
            const std::initializer_list<std::string_view> words{"gate",  "door",  "rope",  "chair",
                                                                "stool", "empty", "hazard"};
            return std::any_of(words.begin(), words.end(),
                               [&](std::string_view word) { return contains(toLower(name), word); });
        };
        for (const WallData& wall : world().level().walls) {
            if (wall.area.contains(place) && wall.kind != "none" && !isPassable(wall.kind))
                return "the wall at " + std::to_string(std::lround(wall.area.x)) + ", "
                       + std::to_string(std::lround(wall.area.y));
        }
        for (const auto& prop : world().actors().props()) {
            const bool isFurniture = !dynamic_cast<const AnimatedProp*>(prop.get()) && !isPassable(prop->linkage());
            // The blocking rectangle is relative to the anchor, so the place is made relative too:
            // 110, 190 beside an anchor at 100, 200 is tested as 10, -10.
            if (isFurniture && prop->blockingRect().value_or(Rect{}).contains(place - prop->anchor()))
                return prop->linkage();
        }
        return {};
    }

    /// Notes who walks through things or backwards; true while somebody's scripted walk goes on.
    bool watchThePeople()
    {
        bool isSomebodyWalking = false;
        for (const auto& mover : world().actors().movers()) {
            const auto* person = dynamic_cast<const AnimatedProp*>(mover.get());
            if (!person)
                continue;
            const auto* brother = dynamic_cast<const PatrollingProp*>(person);
            // Patrols do not count, because the caller waits for this to turn false once the
            // scripted walks are over.
            isSomebodyWalking = isSomebodyWalking || !brother;
            if (brother && brother->threatDisabled())
                continue;

            const std::string who = person->linkage() + ' ' + person->interactionId();
            if (const std::string obstacle = obstacleAt(person->anchor()); !obstacle.empty())
                blunders.insert(who + " walks through " + obstacle);

            // Somebody seen for the first time starts from the present place, so the first step is
            // 0.
            Gait& gait = _gaits.try_emplace(person, Gait{person->anchor().x}).first->second;
            const double step = person->anchor().x - std::exchange(gait.lastX, person->anchor().x);
            // A positive scale faces right. A step of -2 at scale 1 gives -2 and is backwards; at
            // scale -1 it gives 2 and is forwards.
            const bool goesBackwards = person->currentAction() == "walk_side" && step * person->scaleX() < 0;
            gait.framesBackwards = goesBackwards ? gait.framesBackwards + 1 : 0;
            // In the frame of a turn, the step still belongs to the leg before.
            if (gait.framesBackwards > 2)
                blunders.insert(who + " walks backwards");
        }
        return isSomebodyWalking;
    }

    // A set, so that a blunder repeated frame after frame is listed once.
    std::set<std::string> blunders;

private:
    struct Gait {
        double lastX;
        int framesBackwards = 0;
    };

    std::map<const Prop*, Gait> _gaits;
};

} // namespace

TEST_P(EveryStage, IsWonForGoldByKeys)
{
    expectGold({});
}

TEST_P(EveryStage, IsWonForGoldByTouch)
{
    expectGold({.edition = Edition::Phone});
}

TEST_P(EveryStage, OpensTheFinishOnlyWithItsLastTask)
{
    Autopilot orla = begin();
    std::vector<std::string> needless;
    // An errand is announced before she sets out. If the finish is open by then, the errand was
    // not needed to win. finish() is left out here, as it would announce an errand of its own with
    // the way open.
    orla.onErrand = [&](std::string_view errand) {
        if (orla.canReachFinish())
            needless.emplace_back(errand);
    };
    EXPECT_FALSE(orla.canReachFinish());
    GetParam().play(orla);
    EXPECT_THAT(needless, IsEmpty());
}

TEST_P(EveryStage, IsFairAndHasRafeAtTheFinish)
{
    constexpr double RAFES_DISTANCE = 120;
    constexpr int SAMPLES_PER_LEG = 100;
    // Only the assembled stage is wanted, so the autopilot is dropped.
    begin();
    const LevelData& level = world().level();

    EXPECT_TRUE(level.endArea.inflated(RAFES_DISTANCE).contains(prop("RafeSpritesheet").anchor()));
    // Only the stage at index 0 may do without a patrol.
    EXPECT_TRUE(GetParam().index == 0 || !patrols().empty());
    for (const PropData& patrol : level.props) {
        const std::vector<Point> corners = PatrolForecast::corners(patrol);
        // Props that are no patrols drop out through the loop's condition. Each leg is sampled
        // from its start up to just before its end: from 0 to 200 that is 0, 2, 4 and on to 198.
        for (std::size_t leg = 1; patrol.isPatrol() && leg < corners.size(); ++leg) {
            for (int sample = 0; sample < SAMPLES_PER_LEG; ++sample) {
                const Point place =
                    corners[leg - 1] + (corners[leg] - corners[leg - 1]) * (1.0 * sample / SAMPLES_PER_LEG);
                // A patrol must stay farther from the start than its radius and her width
                // together, or she could be caught before she moves.
                if ((place - level.start).length() < patrol.radius + GameConstants::PLAYER_W)
                    blunders.insert(patrol.linkage + " reaches the start");
                if (const std::string obstacle = obstacleAt(place); !obstacle.empty())
                    blunders.insert(patrol.linkage + " walks through " + obstacle);
            }
        }
    }
    EXPECT_THAT(blunders, IsEmpty());
}

TEST_P(EveryStage, KeepsItsPeopleOnTheFloorAndFacingForwards)
{
    bool isSomebodyWalking = false;
    Autopilot orla = begin({}, [&] { isSomebodyWalking = watchThePeople(); });
    GetParam().play(orla);
    // The tasks may be done while somebody is still on the way, so the watch goes on until that
    // walk has ended.
    orla.waitUntil([&] { return !isSomebodyWalking; });
    EXPECT_THAT(blunders, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryStage, testing::ValuesIn(WALKTHROUGHS),
                         [](const auto& stage) { return stage.param.name; });

} // namespace vt::test
