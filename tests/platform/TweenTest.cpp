/*
 * Drives the tween engine by hand: a test sets up animations on a small Dot through a TweenScope,
 * lets time pass with stall, and reads the values or the letters that callbacks have left in a
 * string. Time moves only when a test says so, which makes exact values and the order of calls
 * predictable. Many steps are far longer than the animation, because one long step must leave the
 * same result as many short ones.
 */
#include "platform/base/Numbers.h"
#include "platform/tween/TweenClock.h"
#include "platform/tween/TweenScope.h"
#include "support/RuntimeTest.h"

namespace vt::test {

namespace {

struct Dot : Object {
    double x = 0;
    int cell = 0;
};

const Property<Dot> X{"x", [](const Dot& dot) { return dot.x; }, [](Dot& dot, double x) { dot.x = x; }};
// The property is written as a double but kept as an int, so the fraction is lost on each write.
// Reading it back in the middle of a move gives a rounded value.
const Property<Dot> CELL{"cell", [](const Dot& dot) -> double { return dot.cell; },
                         [](Dot& dot, double cell) { dot.cell = truncate(cell); }};

class Tweens : public RuntimeTest {
protected:
    std::function<void()> noting(char letter)
    {
        // Appends its letter to the shared string, so the string shows both which callbacks ran
        // and in which order. The closure refers to the fixture and must not outlive it.
        return [this, letter] { calls += letter; };
    }

    std::shared_ptr<Dot> dot = make<Dot>();
    TweenScope scope;
    std::string calls;
};

} // namespace

TEST_F(Tweens, EachEasingHasItsOwnCurve)
{
    // Values at a quarter of the way from 0 to 100. For example quadIn gives 0.25 * 0.25 = 6.25
    // percent and quadOut 1 - 0.75 * 0.75 = 43.75 percent; the back curves leave the range and so
    // start below 0.
    for (const auto& [easing, atAQuarter] :
         std::initializer_list<std::pair<Easing, double>>{{Ease::linear, 25},
                                                          {Ease::quadIn, 6.25},
                                                          {Ease::quadOut, 43.75},
                                                          {Ease::quadInOut, 12.5},
                                                          {Ease::expoOut, 82.32},
                                                          {Ease::expoInOut, 1.56},
                                                          {Ease::backIn, -6.41},
                                                          {Ease::backOut, 81.74},
                                                          {Ease::backInOut, -9.97}}) {
        dot->x = 0;
        scope.tween(*dot, 1).to(X, 100).ease(easing);
        stall(0.25);
        EXPECT_NEAR(dot->x, atAQuarter, 0.01);
        // This step passes the end by a quarter of a second, and the target must still land on
        // exactly 100.
        stall(1);
        EXPECT_EQ(dot->x, 100);
    }
}

TEST_F(Tweens, ARelativeMoveStartsFromWhereTheTargetIsAfterTheDelay)
{
    scope.tween(*dot, 1).by(X, 10).delay(1).onStart(noting('s')).onComplete(noting('c'));
    stall(0.5);
    // Moves the target while the tween is still waiting. The start is read when the delay ends, so
    // the result is 100 + 10 and not 10.
    dot->x = 100;
    stall(5);

    EXPECT_EQ(dot->x, 110);
    EXPECT_EQ(calls, "sc");
}

TEST_F(Tweens, FromJumpsAtOnceAndComesBack)
{
    dot->x = 40;
    scope.tween(*dot, 1).from(X, 0).delay(1);
    // The jump to 0 happens at once, before the delay is over, and the value held before it, 40,
    // becomes the goal.
    EXPECT_EQ(dot->x, 0);
    stall(2);
    EXPECT_EQ(dot->x, 40);
}

TEST_F(Tweens, ACurveBendsTowardsItsControlPoint)
{
    // The control point is 100 and the end is 0, the same as the start. Halfway a quadratic curve
    // is at 0.25 * 0 + 0.5 * 100 + 0.25 * 0 = 50.
    scope.tween(*dot, 1).curveTo(X, 100, 0).ease(Ease::linear);
    stall(0.5);
    EXPECT_NEAR(dot->x, 50, 1e-6);
}

TEST_F(Tweens, AYoyoWaitsBetweenLapsAndRunsBack)
{
    scope.tween(*dot, 1).to(X, 100).ease(Ease::linear).repeat(1).repeatDelay(1).yoyo();
    // The lap out lasts until 1, the wait until 2, the lap back until 3. The steps reach 1.5, in
    // the wait at 100; 2.25, a quarter of the way back at 75; and 11.25, long finished at 0.
    for (const auto& [step, x] : {std::pair{1.5, 100}, {0.75, 75}, {9, 0}}) {
        stall(step);
        EXPECT_NEAR(dot->x, x, 1e-6);
    }
}

TEST_F(Tweens, ANewerTweenReplacesARunningOneButNotAPausedOne)
{
    scope.tween(*dot, 4).to(X, 400).to(CELL, 40);
    stall(1);
    // Takes over X alone. The older tween keeps running for CELL, which still arrives at 40 after
    // its four seconds.
    scope.tween(*dot, 1).to(X, -1);
    stall(2);
    stall(2);
    EXPECT_EQ(dot->x, -1);
    EXPECT_EQ(dot->cell, 40);

    const AnimationHandle route = scope.tween(*dot, 2).to(X, 200);
    stall(1);
    route.pause();
    // The paused tween is not running, so this one leaves it intact. Once resumed it has one
    // second left and brings X to 200.
    scope.tween(*dot, 1).to(X, -1);
    stall(10);
    route.resume();
    stall(1);
    EXPECT_EQ(dot->x, 200);
}

TEST_F(Tweens, ALongStepFiresEveryCallOnceAndInOrder)
{
    Timeline timeline = scope.timeline();
    // Calls are inserted out of order; they must fire by time, and the two at 2 in the order of
    // insertion.
    timeline.insertCall(2, noting('c')).insertCall(0, noting('a')).insertCall(2, noting('d'));
    timeline.insert(0.6, *dot, 0.9).by(X, 10);
    // The move ends at 0.6 + 0.9 = 1.5, the very moment of this call, which must already see its
    // final value. It also has to see 10 in the second lap, so a lap replays from the same start
    // and does not add up.
    timeline.insertCall(1.5, [this] { calls += dot->x == 10 ? 'b' : '?'; });
    timeline.append(*dot, 1).by(X, 5).delay(0.5);
    timeline.repeat(1).onComplete(noting('!'));
    // The append begins at 2, where the last calls stand: 2 + 0.5 of delay + 1 makes 3.5. The
    // repeat is not counted.
    EXPECT_EQ(timeline.duration(), 3.5);

    stall(100);
    EXPECT_EQ(calls, "abcdabcd!");
    EXPECT_EQ(dot->x, 15);
}

TEST_F(Tweens, WholeNumberAnchorsDoNotDriftOverThousandsOfLaps)
{
    Timeline route = scope.timeline().repeat(3000);
    // The legs add up to 0, so a lap ends where it began. If a lap started from a value truncated
    // on the way, the error would grow with each of the 3001 laps.
    for (const double leg : {37.0, 101.0, -138.0})
        route.append(*dot, 0.1).by(CELL, leg).ease(Ease::linear);
    while (AnimationHandle(route).isActive())
        stall(0.377);
    EXPECT_EQ(dot->cell, 0);
}

TEST_F(Tweens, ATimelinePausedByItsOwnCallGoesOnFromThere)
{
    Timeline timeline = scope.timeline();
    const AnimationHandle handle = timeline;
    timeline.insertCall(1, [handle] { handle.pause(); }).insertCall(2, noting('x'));
    // The rest of this long step is dropped once the call at 1 has paused the timeline; after the
    // resume it takes a full second more to reach 2.
    stall(10);
    handle.resume();
    stall(0.5);
    EXPECT_EQ(calls, "");
    stall(0.5);
    EXPECT_EQ(calls, "x");
}

TEST_F(Tweens, CallsCountSecondsOrFrames)
{
    scope.callAfterFrames(2, noting('f'));
    scope.delayedCall(1, noting('s'));
    // However long, a stall is one frame: the seconds have run out, but the second frame comes
    // only with the tick.
    stall(5);
    EXPECT_EQ(calls, "s");
    tick();
    EXPECT_EQ(calls, "sf");
}

TEST_F(Tweens, NothingActsAfterItsScopeOrItsTargetHasGone)
{
    TweenScope other;
    // Both calls of the other scope are due in this same step, and releasing it must still stop
    // them.
    scope.delayedCall(1, [&] { other.release(); });
    other.delayedCall(1, noting('a'));
    other.timeline().insertCall(1, noting('b'));
    // The Dot dies at the end of this statement. The tween does not keep it alive, and its
    // completion is not reported.
    scope.tween(*make<Dot>(), 1).to(X, 1).onComplete(noting('c'));
    scope.tween(*dot, 1).to(X, 1).delay(1);
    killTweensOf(*dot);
    stall(5);

    EXPECT_EQ(calls, "");
    EXPECT_EQ(dot->x, 0);
    EXPECT_EQ(Runtime::shared<TweenClock>().animationCount(), 0U);
}

} // namespace vt::test
