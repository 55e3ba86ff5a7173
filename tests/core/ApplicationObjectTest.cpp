/*
 * Launches the application on a scripted host and checks how it treats the window, the sound and
 * delayed notifications. A test calls start first, then acts through a mediator or by emitting the
 * window's own signals, and reads the outcome from the host or from the shared sound mediator.
 */
#include "core/Views.h"
#include "core/assets/GameMusic.h"
#include "core/ui/VTView.h"
#include "support/ApplicationTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using ApplicationObject = ApplicationTest;

TEST_F(ApplicationObject, TheScreenDecidesTheScaleAndTheCentreFrame)
{
    // The frame is 960 by 550 times a scale, centred, with offsets cut to whole numbers. At 1280
    // by 800 the scale is 1.25, so the top is (800 - 687.5) / 2 = 56.25, which gives 56. The page
    // keeps scale 1 even at 2048 wide, hence (2048 - 960) / 2 = 544.
    const struct {
        Launch screen;
        Rect frame;
    } cases[]{
        {{Edition::Phone, 1136, 640}, {88, 45, 960, 550}},     {{Edition::Phone, 960, 640}, {0, 45, 960, 550}},
        {{Edition::Phone, 480, 320}, {0, 22, 480, 275}},       {{Edition::Phone, 1280, 800}, {40, 56, 1200, 687.5}},
        {{Edition::Phone, 2048, 1536}, {64, 218, 1920, 1100}}, {{Edition::WebPage, 2048, 768}, {544, 109, 960, 550}},
    };
    for (const auto& [screen, frame] : cases) {
        SCOPED_TRACE(screen.width);
        start(screen);
        EXPECT_EQ(make<VTView>()->centreFrame(), frame);
    }
}

TEST_F(ApplicationObject, APhoneIsSilentInTheBackgroundAndComesBackAsThePlayerLeftIt)
{
    start({.edition = Edition::Phone});
    KelpMediator& sound = KelpMediator::sharedMediator();
    for (const bool playerHasMuted : {true, false}) {
        sound.muteSound(playerHasMuted);
        host.window().deactivated.emit();
        // A repeated signal must not record the mute that the first one caused, or activation
        // would leave a player in silence who had not muted.
        host.window().deactivated.emit();
        EXPECT_TRUE(sound.isMuted());

        host.window().activated.emit();
        EXPECT_EQ(sound.isMuted(), playerHasMuted);
    }
}

TEST_F(ApplicationObject, APhoneTurnsOnlyBetweenTheTwoLandscapes)
{
    start({.edition = Edition::Phone});

    EXPECT_TRUE(host.window().turn(Orientation::RotatedLeft));
    EXPECT_TRUE(host.window().turn(Orientation::RotatedRight));
    EXPECT_FALSE(host.window().turn(Orientation::Upright));
    EXPECT_FALSE(host.window().turn(Orientation::UpsideDown));
}

using Mediators = ApplicationTest;

TEST_F(Mediators, MusicThatIsPlayingIsNotRestarted)
{
    start();
    make<VTMediator>("First")->playMusic(GameMusic::TEA_SHOP);
    make<VTMediator>("Second")->playMusic(GameMusic::TEA_SHOP);
    EXPECT_EQ(host.sound().played().size(), 1U);

    // A different tune replaces the one that is playing, so exactly one sound remains.
    make<VTMediator>("Third")->playMusic(GameMusic::COURTHOUSE);
    EXPECT_EQ(host.sound().playing("CourthouseMusic").size(), 1U);
    EXPECT_EQ(host.sound().playing().size(), 1U);
}

TEST_F(Mediators, ADelayedNotificationOutlivesItsSender)
{
    start();
    overhear({Notifications::SHOW_VIEW});
    auto sender = make<VTMediator>("Sender");
    sender->sendNotificationIn(0.1, Notifications::SHOW_VIEW, Views::GAME);
    sender->release();
    // The test gives up its hold before the 0.1 seconds have passed, so delivery cannot depend on
    // the sender.
    sender.reset();

    advance(0.05);
    EXPECT_TRUE(heard().empty());
    advance(0.1);
    EXPECT_THAT(bodiesHeard(Notifications::SHOW_VIEW), testing::ElementsAre("Game"));
}

} // namespace

} // namespace vt::test
