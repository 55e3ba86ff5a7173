/*
 * Drives the shell through facade notifications and checks, as the clock is advanced, which
 * screens and popovers it still holds. Showing a view or hiding a popover takes effect over time,
 * so the tests look both during and after a transition. Popovers are closed by the pointer to
 * their view, which the fixture reads from the popup layer just after showing them.
 */
#include "core/Popovers.h"
#include "core/VTApplication.h"
#include "core/Views.h"
#include "core/ui/VTView.h"
#include "kelp/core/ApplicationShell.h"
#include "platform/mvc/Mediator.h"
#include "support/ScreensTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using namespace Notifications;
using testing::ElementsAre;
using testing::IsEmpty;

class Shell : public ScreensTest {
protected:
    static Sprite& popupLayer() { return *VTApplication::sharedApplication()->shell->popupLayer; }

    // Takes the last child of the layer as the new popover, so it counts on the notification
    // adding it before returning. The result is null if that child is no VTView.
    static VTView* push(std::string_view popover)
    {
        facade().sendNotification(SHOW_POPOVER, popover);
        return dynamic_cast<VTView*>(popupLayer().children().back().get());
    }
};

TEST_F(Shell, AScreenIsReleasedATenthOfASecondAfterTheExitThatItReports)
{
    open();
    goIntoFirstStage();
    EXPECT_THAT(player.screens(), ElementsAre("GameView"));

    facade().sendNotification(SHOW_VIEW, Views::SELECT_LEVEL);
    // Two looks bracket the release: at 0.88 s the old screen is still held, at 0.92 s it is gone.
    advance(0.88);
    EXPECT_THAT(player.screens(), ElementsAre("GameView", "SelectLevelView"));
    advance(0.04);
    EXPECT_THAT(player.screens(), ElementsAre("SelectLevelView"));

    facade().sendNotification(SHOW_VIEW, Views::GAME);
    // The list is not in order of arrival: GameView is the newcomer here, yet it comes first.
    EXPECT_THAT(player.screens(), ElementsAre("GameView", "SelectLevelView"));
}

TEST_F(Shell, AnOlderScreenLeavesTheMediatorToTheNewerOneOfItsKind)
{
    open();
    for (const auto& [view, mediator] : {std::pair{Views::INTRO, "IntroView"}, {Views::GAME, "GameView"}}) {
        facade().sendNotification(SHOW_VIEW, view);
        // Sent again with no time in between, so two screens of one kind overlap. When the older
        // one goes, it must not take the shared mediator name with it.
        facade().sendNotification(SHOW_VIEW, view);
        player.waitForScreen(mediator);

        ASSERT_TRUE(facade().hasMediator(mediator));
        EXPECT_NE(facade().retrieveMediator(mediator)->viewComponent(), nullptr);
    }
    EXPECT_FALSE(facade().hasMediator("WelcomeView"));
    EXPECT_FALSE(facade().hasMediator("IntroView"));
}

TEST_F(Shell, OnlyTheTopPopoverShowsAndClosedOnesAreTakenAway)
{
    open();
    facade().sendNotification(SHOW_POPOVER, Popovers::MESSAGE);
    facade().sendNotification(SHOW_VIEW, "welcome");
    EXPECT_EQ(popupLayer().numChildren(), 0);
    EXPECT_THAT(player.screens(), ElementsAre("ApplicationBackground", "WelcomeView"));

    push(Popovers::AUDIO);
    VTView* middle = push(Popovers::PAUSE);
    VTView* top = push(Popovers::HELP);
    advance(1);
    facade().sendNotification(HIDE_POPOVER, middle);
    advance(1);
    EXPECT_THAT(player.popovers(), ElementsAre("HelpPopover"));

    facade().sendNotification(HIDE_POPOVER, top);
    // The repeated request must not close the popover beneath: Audio comes up while Help is
    // leaving, and one child remains.
    facade().sendNotification(HIDE_POPOVER, top);
    advance(0.1);
    EXPECT_THAT(player.popovers(), ElementsAre("HelpPopover", "AudioPopover"));
    advance(1);
    EXPECT_EQ(popupLayer().numChildren(), 1);

    push(Popovers::HELP);
    // No time passes before the check, so this one must empty the layer at once.
    facade().sendNotification(HIDE_ALL_POPOVERS);
    EXPECT_EQ(popupLayer().numChildren(), 0);
}

TEST_F(Shell, AFailedStartUpEndsInABoxThatOnlyCloses)
{
    // The failure has to be in place before the launch that asks for the file.
    host.http().fail("copy_en.xml");
    overhear({INITIALIZE});
    for (const Edition edition : {Edition::WebPage, Edition::Phone}) {
        beginLaunch({.edition = edition, .withScreens = true});
        player.waitFor("There was an error starting the game.");
        player.press("OK");
        advance(2);

        EXPECT_THAT(player.popovers(), IsEmpty());
        EXPECT_EQ(player.screens().back(), edition == Edition::Phone ? "PreloaderView" : "ApplicationBackground");
        // Closing the box must not set off a second start.
        EXPECT_EQ(timesHeard(INITIALIZE), 1);
    }
}

} // namespace

} // namespace vt::test
