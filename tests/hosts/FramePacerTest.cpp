/*
 * Feeds the pacer invented times in milliseconds and counts the ticks it hands out on a steady
 * display, a jittery one and after a long pause.
 */
#include "hosts/common/FramePacer.h"

#include "platform/base/Random.h"

#include <gtest/gtest.h>

namespace vt::test {

TEST(FramePacer, TheGameRunsAtItsOwnRateOnEveryDisplay)
{
    constexpr int SECONDS = 20;
    for (const int frameRate : {30, 60}) {
        for (const int refreshRate : {24, 50, 60, 75, 120, 144, 1000}) {
            FramePacer pacer;
            int ticks = 0;
            // At 24 Hz and 60 ticks a second, 480 refreshes must yield 1200 ticks, so some
            // refreshes owe more than one.
            for (int refresh = 0; refresh < SECONDS * refreshRate; ++refresh)
                ticks += pacer.ticksDue(1000.0 * refresh / refreshRate, frameRate);
            EXPECT_NEAR(ticks, SECONDS * frameRate, 2) << frameRate << " on " << refreshRate << " Hz";
        }
    }
}

TEST(FramePacer, AJitteryDisplayAtTheGamesRateGetsOneTickEachRefresh)
{
    FramePacer pacer;
    Random random(7);
    for (int refresh = 0; refresh < 600; ++refresh)
        ASSERT_EQ(pacer.ticksDue(1000.0 * refresh / 60 + random.between(-1.5, 1.5), 60), 1) << refresh;
}

TEST(FramePacer, ALongPauseIsNotMadeUpFor)
{
    FramePacer pacer;
    pacer.ticksDue(0, 60);

    EXPECT_EQ(pacer.ticksDue(60'000, 60), FramePacer::MAX_TICKS_PER_REFRESH);
    // One tick 17 ms later shows that the rest of the minute was dropped, not kept as a debt.
    EXPECT_EQ(pacer.ticksDue(60'017, 60), 1);
}

} // namespace vt::test
