#include "hosts/common/NewsGate.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>

namespace vt::test {

/// A page that counts what it queues, and a host that takes it in ticks as a frame's gate allows.
class NewsGateTest : public testing::Test {
protected:
    void queue(int count = 1)
    {
        waiting += count;
        news += count;
    }

    /// Runs a frame of that many ticks. `duringTick` is the game's own work, which may have the page queue more.
    void frame(int ticks = 1, const std::function<void()>& duringTick = {})
    {
        gate.beginFrame(news);
        for (int tick = 0; tick < ticks; ++tick) {
            if (gate.isOpen()) {
                ++asks;
                taken += std::exchange(waiting, 0);
                gate.asked();
            }
            if (duringTick)
                duringTick();
        }
    }

    NewsGate gate;
    std::uint32_t news = 0;
    int waiting = 0;
    int taken = 0;
    int asks = 0;
};

TEST_F(NewsGateTest, OnlyAFrameWithNewsAsks)
{
    queue();
    frame();
    EXPECT_EQ(asks, 1) << "what came before the first frame";
    EXPECT_EQ(taken, 1);

    for (int quiet = 0; quiet < 60; ++quiet)
        frame();
    EXPECT_EQ(asks, 1);

    queue(3);
    frame(2);
    EXPECT_EQ(taken, 4);
    EXPECT_EQ(asks, 3) << "each tick of a frame with news asks, as every tick did";
}

TEST_F(NewsGateTest, NewsWaitsForAFrameThatAsks)
{
    frame();
    queue();
    frame(0);
    EXPECT_EQ(taken, 0);
    frame();
    EXPECT_EQ(taken, 1) << "a frame without ticks leaves its news for the next";

    frame(1, [this] {
        if (taken == 1)
            queue();
    });
    EXPECT_EQ(waiting, 1);
    frame();
    EXPECT_EQ(taken, 2) << "news that the game's own work queued after the asking";
}

TEST_F(NewsGateTest, WhatWasLeftIsAskedForAgain)
{
    frame();
    gate.beginFrame(news);
    gate.asked(true);
    gate.beginFrame(news);
    EXPECT_TRUE(gate.isOpen());
    gate.asked();
    gate.beginFrame(news);
    EXPECT_FALSE(gate.isOpen());
}

TEST_F(NewsGateTest, TheCountMayWrapRound)
{
    news = std::numeric_limits<std::uint32_t>::max();
    frame();
    queue();
    ASSERT_EQ(news, 0U);
    frame();
    EXPECT_EQ(asks, 2);
}

} // namespace vt::test
