#include "stages/ShutInSearch.h"
#include "stages/StageTest.h"
#include "walkthroughs/stages/Nudges.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

constexpr int SECOND_BAR = 4;
constexpr int FIRST_COURTROOM = 6;
constexpr double FRAME = 1.0 / 60;

/// Keys held together for a number of frames.
struct KeyRun {
    std::vector<Key> keys;
    int frames;
};

class ShutIn : public StageTest {
protected:
    void play(const std::vector<KeyRun>& runs)
    {
        for (const KeyRun& run : runs) {
            for (const Key key : run.keys)
                host.window().push(KeyInput{key, true});
            advance(run.frames * FRAME);
            for (const Key key : run.keys)
                release(key);
        }
    }

    /// She can take a step, and then walk back to where the stage started her.
    void expectFree(Autopilot& orla)
    {
        const Point before = position();
        const ShutInSearch search(world());
        EXPECT_TRUE(search.reachableFromStart(collisionMap()).has(search.cellAt(before)))
            << "shut in at " << before.x << ", " << before.y;
        EXPECT_NO_THROW(orla.goTo(world().level().start));
        EXPECT_NE(position(), before);
    }

    void warp(Point place) { const_cast<CollisionManager&>(world().collisions()).warpPlayer(place); }

    bool isInside(std::string_view name) const
    {
        const Prop& person = prop(name);
        return person.blockingRect()->translated(person.anchor()).inflated(-4).contains(position());
    }
};

} // namespace

TEST_F(ShutIn, WhereverSheRunsFromTheDjWhileThePatronsSitSheCanWalkBackAfterwards)
{
    // From the DJ past the right speaker stack: into the corner behind the seats, along the row, and down the side.
    const std::vector<std::vector<KeyRun>> runs{
        {{{Key::Down, Key::Left}, 16}},
        {{{Key::Down}, 10}, {{Key::Left}, 20}},
        {{{Key::Left}, 6}, {{Key::Down}, 12}, {{Key::Left}, 10}},
        {{{Key::Down}, 20}, {{Key::Left}, 40}},
        {{{Key::Down, Key::Right}, 12}},
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        Autopilot& orla = begin(SECOND_BAR);
        hand("PickupDowntempoRecord");
        orla.use("DJSpritesheet");
        play(runs[i]);
        advance(1.6);
        ASSERT_EQ(prop("patron4").anchor(), (Point{1120, 441}));
        expectFree(orla);
    }
}

TEST_F(ShutIn, RunningFromTheJudgeToTheSquaresTheBystandersReturnToLeavesHerFree)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        SCOPED_TRACE(attempt);
        Autopilot& orla = begin(FIRST_COURTROOM);
        const Prop& reporter = bystanderFrom(orla, 1, 0);
        nudge(orla, reporter, Autopilot::RIGHT);
        orla.use("judge");
        // As fast as the keys go, back down to the gallery and into his own square.
        play({{{Key::Right}, 18}, {{Key::Down, Key::Right}, 20}, {{Key::Right}, 40}, {{Key::Down, Key::Right}, 8}});
        advance(1);
        ASSERT_EQ(reporter.anchor(), reporter.startingAnchor());
        expectFree(orla);
    }
}

TEST_F(ShutIn, SomebodyLandingOnHerSetsHerDownWhereSheCanWalkOn)
{
    struct Landing {
        int stage;
        Point standing;
        std::string landing;
    };
    for (const Landing& landing :
         {Landing{SECOND_BAR, {1150, 420}, "patron4"}, Landing{FIRST_COURTROOM, {973, 530}, "ReporterSpritesheet"}}) {
        SCOPED_TRACE(landing.landing);
        Autopilot& orla = begin(landing.stage);
        if (landing.stage == SECOND_BAR) {
            warp(landing.standing);
            offer("PickupDowntempoRecord", "DJSpritesheet");
            advance(1.6);
        } else {
            // Nudged right from his left, he leaves his square; she steps in and the judge sends him home.
            warp(prop(landing.landing).anchor() - Point{70, 30});
            offer("", landing.landing);
            advance(0.5);
            warp(landing.standing);
            offer("", "judge");
            advance(1.6);
            ASSERT_EQ(prop(landing.landing).anchor(), prop(landing.landing).startingAnchor());
        }
        EXPECT_FALSE(isInside(landing.landing));
        EXPECT_LT((position() - landing.standing).length(), 120) << "set down far away";
        expectFree(orla);
    }
}

} // namespace vt::test
