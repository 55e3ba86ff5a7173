/*
 * Checks the popovers for a finished stage, the pause menu, the volume sliders and messages,
 * opened directly over the title screen without playing a game. The fixture selects a stage,
 * writes a score into it and shows the popover, then clears what was overheard so that a test sees
 * only the effects of its own presses. Many tests compare the exact list of notifications, because
 * order and number matter: a double click must act once. The other names for the fixture only sort
 * the tests into groups.
 */
#include "core/Popovers.h"
#include "controls/style/Palette.h"
#include "core/Views.h"
#include "core/model/VTPopoverMessage.h"
#include "core/proxies/StagesProxy.h"
#include "kelp/mvc/mediators/KelpMediator.h"
#include "support/ScreensTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using namespace Notifications;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr const char* SIGN_IN = "Sign in with Facebook";

/// Opens popovers over the title screen.
class PopoverTest : public ScreensTest {
protected:
    void showPopover(std::string_view id)
    {
        // Closes what an earlier round left open, so that a loop can show the same popover again
        // and find only one set of buttons.
        facade().sendNotification(HIDE_ALL_POPOVERS);
        facade().sendNotification(SHOW_POPOVER, id);
        advance(0.5);
        // The notifications that opened the popover are dropped here, after the half second in
        // which it opens. Lists compared later start from an empty state.
        forgetHeard();
    }

    static StagesProxy& stages() { return proxy<StagesProxy>(); }
    static void select(StageId id)
    {
        // Level and stage both count from 0; a level out of range makes at throw.
        stages().selectStage(stages().getLevels().at(static_cast<std::size_t>(id.level)), id.stage);
    }

    void finish(StageId id, int seconds = 90)
    {
        // The selection comes first, since the score is written to whichever stage is selected,
        // and the popover opened last shows that stage.
        select(id);
        stages().getSelectedStage().score = seconds;
        showPopover(Popovers::STAGE_COMPLETE);
    }
};

using Trophy = PopoverTest;
using Volumes = PopoverTest;
using Pause = PopoverTest;
using MessageBox = PopoverTest;

TEST_F(Trophy, ATimeMustLieBelowALimitToEarnIt)
{
    open();
    // A copy, so that the limits stay the same when finish writes scores into the stage.
    const VTStage stage = stages().getSelectedStage();
    // The limits are exclusive: a time equal to the gold limit earns only silver, and one equal to
    // the silver limit only the last title.
    const std::pair<int, const char*> cases[] = {{stage.gold - 1, "Fantastic!"},
                                                 {stage.gold, "Amazing!"},
                                                 {stage.silver - 1, "Amazing!"},
                                                 {stage.silver, "Way to Go!"}};
    for (const auto& [seconds, title] : cases) {
        finish({0, 0}, seconds);
        EXPECT_TRUE(Player::sees(title)) << seconds;
    }
}

TEST_F(Trophy, TheTimeIsComparedWithTheBestOneIfThereIsAny)
{
    open({.isSignedIn = true});
    // For a time of 90 seconds: 100 - 90 = 10 gives 0:10, and 90 - 15 = 75 gives 1:15. A best time
    // of 0 is treated like a missing one.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"LastScore": 100})", "You beat your best score by 0:10"},
        {R"({"LastScore": 15})", "Your best score is still 1:15 faster"},
        {R"({"LastScore": 90})", "You tied with your best score."},
        {R"({"LastScore": 0})", nullptr},
        {"{}", nullptr},
    };
    for (const auto& [answer, line] : cases) {
        finish({0, 0}, 90);
        facade().sendNotification(SAVE_SCORE_COMPLETE, Json::parse(answer));
        EXPECT_TRUE(Player::sees("You finished the level in 1:30"));
        // Without an expected line, no comparison of any kind may be shown.
        EXPECT_TRUE(line ? Player::sees(line) : !Player::sees("best score")) << answer;
    }
}

TEST_F(Trophy, TheTimesStandOutFromTheirLines)
{
    open({.isSignedIn = true});
    finish({0, 0}, 95);
    facade().sendNotification(SAVE_SCORE_COMPLETE, Json::parse(R"({"LastScore": 105})"));

    // Each sample begins with a word of two letters, so two places after the match is the blank
    // before the time. 95 seconds read 1:35, and 105 - 95 = 10 reads 0:10.
    for (const std::string_view time : {"in 1:35", "by 0:10"}) {
        const TextField* line = Player::label(time);
        ASSERT_NE(line, nullptr) << time;
        // The blank before the time is picked out with it.
        const std::size_t blank = line->text().find(time) + 2;
        EXPECT_EQ(line->colorAt(0), Palette::BROWN) << line->text();
        // The letter just before the blank keeps the colour of the line, while the blank and the
        // final character have that of the time. This pins down both ends of the coloured range.
        EXPECT_EQ(line->colorAt(blank - 1), Palette::BROWN) << line->text();
        EXPECT_EQ(line->colorAt(blank), Palette::INK) << line->text();
        EXPECT_EQ(line->colorAt(line->text().size() - 1), Palette::INK) << line->text();
    }
}

TEST_F(Trophy, ContinueLeadsOnOnceHoweverOftenItIsClicked)
{
    struct Case {
        StageId finished;
        unsigned unlocked;
        StageId selected;
        std::vector<std::string_view> sent;
        const char* music;
    };
    // The first case moves on within a venue and the second to the first stage of the next. The
    // third finishes the last stage there is: the selection stays and a popover opens instead of a
    // splash.
    const Case cases[] = {
        {{1, 0}, 0, {1, 1}, {HIDE_POPOVER, SHOW_SPLASH, START_GAME}, "KaraokeDefaultMusic"},
        {{1, 2}, StageId{2, 2}.bit(), {2, 0}, {HIDE_POPOVER, SHOW_SPLASH, START_GAME}, "CourthouseMusic"},
        {{3, 2}, 0, {3, 2}, {HIDE_POPOVER, SHOW_POPOVER}, "CourthouseMusic"},
        {{2, 2}, StageId{3, 1}.bit(), {3, 0}, {HIDE_POPOVER, SHOW_VIEW}, "CondoMusic"},
    };
    overhear({HIDE_POPOVER, SHOW_SPLASH, START_GAME, SHOW_POPOVER, SHOW_VIEW});
    open();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.finished.index());
        stages().unlockStages(each.unlocked);
        finish(each.finished);
        // The place is kept, so that the second click lands there even though the popover is
        // already closing.
        const Point button = player.find("Continue");
        click(button);
        click(button);
        advance(1);

        EXPECT_EQ(stages().getSelection(), each.selected);
        // Both the order and the number count: a second click that was obeyed would repeat the
        // notifications or move the selection one stage further.
        EXPECT_THAT(heard(), ElementsAreArray(each.sent));
        EXPECT_EQ(host.sound().playing(each.music).size(), 1U);
    }
    // Showing the popover clears the list in each round, so this is the last case alone.
    EXPECT_THAT(bodiesHeard(SHOW_VIEW), ElementsAre(Views::GAME_INFO));
}

TEST_F(Trophy, ContinueStopsAtLevelSelectWhileTheNextVenueIsNotOut)
{
    open();
    // Sets the clock to a day on which the next venue is not yet released. The selection must then
    // stay on the finished stage.
    host.clock().setLocalTime({.year = 2000, .month = 1, .day = 1});
    finish({0, 2});
    player.press("Continue");

    player.waitForScreen("SelectLevelView");
    EXPECT_EQ(stages().getSelection(), (StageId{0, 2}));
}

TEST_F(Trophy, SigningInPostsTheTimeAndOffersToShareButOnlyWhileItIsOpen)
{
    overhear({SAVE_SCORE, POST_FACEBOOK});
    open();
    finish({0, 0}, 42);
    // A guest cannot share; the button must appear only after signing in, on the popover that is
    // already open.
    EXPECT_FALSE(Player::canPress("Share"));
    const Point signIn = player.find(SIGN_IN);
    player.pressAt(signIn);
    player.press("Share");

    // The time that was on show is posted, and once only.
    EXPECT_THAT(bodiesHeard(SAVE_SCORE), ElementsAre(42));
    EXPECT_EQ(timesHeard(POST_FACEBOOK), 1);
    EXPECT_FALSE(Player::canPress(SIGN_IN));

    player.press("Play again");
    // The popover is gone by now. A later connection must not post its time again, so the count
    // stays at 1.
    facade().sendNotification(FACEBOOK_CONNECTED);
    EXPECT_EQ(timesHeard(SAVE_SCORE), 1);
}

TEST_F(Trophy, TheHappyEndLeadsBackToLevelSelect)
{
    open();
    finish({3, 2});
    player.press("Continue");
    // After the very last stage Continue opens a second popover, whose own button leads to level
    // select.
    player.waitFor("You Did It!");
    player.press("Play Again");
    EXPECT_NO_THROW(player.waitForScreen("SelectLevelView"));
}

TEST_F(Volumes, ASliderChangesItsVolumeAtOnceAndStoresItWhenLetGo)
{
    overhear({SAVE_VOLUME_STATE});
    open({.edition = Edition::Phone});
    showPopover(Popovers::AUDIO);
    const KelpMediator& sound = KelpMediator::sharedMediator();

    // The sliders' thumbs share one name: the first is for music, the last for sound.
    const Point musicThumb = player.find("SimpleButton");
    touchDown(musicThumb);
    // Far to the left of the slider, so the volume stops at 0. It changes during the drag, while
    // nothing is stored until the finger is lifted.
    touchMove({0, 0});
    EXPECT_EQ(sound.getMusicVolume(), 0);
    EXPECT_EQ(sound.getSoundVolume(), 1);
    EXPECT_THAT(heard(), IsEmpty());
    touchUp({0, 0});
    EXPECT_EQ(timesHeard(SAVE_VOLUME_STATE), 1);

    // The pause menu has the same two sliders. Opening it clears the list, so the next count of 1
    // comes from the second drag alone.
    showPopover(Popovers::PAUSE);
    const Point soundThumb = player.find("SimpleButton", -1);
    EXPECT_LT(player.find("SimpleButton").x, soundThumb.x - 200);
    // About half of the slider's length to the left; the tolerance allows for the exact place of
    // the thumb.
    drag(soundThumb, soundThumb - Point{110, 0});
    EXPECT_NEAR(sound.getSoundVolume(), 0.5, 0.1);
    EXPECT_EQ(timesHeard(SAVE_VOLUME_STATE), 1);
}

TEST_F(Pause, HelpOpensOnTheVenuesPageAndLeadsBackToTheMenu)
{
    overhear({RESUME_GAME, TRACK_EVENT});
    open();
    select({1, 1});
    showPopover(Popovers::PAUSE);
    const Point help = player.find("How to Play");
    click(help);
    // The second click must not open or track the help again, as the list at the end shows.
    click(help);

    // Help opens on the text of the selected venue and not on the general page, which is one arrow
    // further.
    player.waitFor(stages().getSelectedLevel().help.body);
    player.press(Player::ARROW);
    player.waitFor("Pickups");
    player.press("Close");
    player.press("Resume Play");
    // Closing the help returns to the pause menu without resuming; the game resumes only with the
    // button pressed last.
    EXPECT_THAT(heard(), ElementsAre(TRACK_EVENT, RESUME_GAME));
}

TEST_F(Pause, QuittingAsksFirstAndNeverResumesTheGame)
{
    overhear({RESUME_GAME, TRACK_EVENT});
    open();
    select({1, 1});
    showPopover(Popovers::PAUSE);
    player.press("Quit the Game");
    player.press("No");
    // Can be pressed only if "No" has brought the pause menu back. Up to here nothing has been
    // tracked or resumed.
    player.press("Quit the Game");
    EXPECT_THAT(heard(), IsEmpty());

    player.press("Yes");
    player.waitForScreen("SelectLevelView");
    // Stages are counted through all venues from 1: with three in each, level 1 and stage 1 give 1
    // * 3 + 1 + 1 = 5.
    EXPECT_THAT(bodiesHeard(TRACK_EVENT), ElementsAre("LevelQuit/5"));
    EXPECT_EQ(timesHeard(RESUME_GAME), 0);
}

TEST_F(MessageBox, StaysUntilItsDelegateLetsItClose)
{
    // Answers for the owner of the message: the return value of popoverDidCancel decides whether
    // the box may close, and the chosen option is only recorded.
    struct Delegate : IVTMessagePopoverDelegate {
        bool popoverDidCancel() override { return mayClose; }
        void popoverDidSelectOption(std::size_t index, const std::string& title) override { chosen = {index, title}; }

        bool mayClose = false;
        std::pair<std::size_t, std::string> chosen;
    };
    const auto delegate = std::make_shared<Delegate>();
    open();
    facade().sendNotification(SHOW_MESSAGE, VTPopoverMessage(delegate, std::nullopt, "Tea?", "Later", {"Please"}));

    // Choosing an option reports its position, 0, and its title but leaves the box open; "Later"
    // is the cancel button, refused at first.
    player.press("Please");
    player.press("Later");
    advance(1);
    EXPECT_THAT(delegate->chosen, testing::Pair(0U, "Please"));
    EXPECT_TRUE(Player::sees("Tea?"));

    delegate->mayClose = true;
    player.press("Later");
    advance(1);
    EXPECT_THAT(Player::popovers(), IsEmpty());
    // The box must also remove its mediator, not just disappear from view.
    EXPECT_FALSE(facade().hasMediator("VTMessagePopover0"));
}

} // namespace

} // namespace vt::test
