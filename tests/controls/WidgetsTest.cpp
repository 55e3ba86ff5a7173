/*
 * Shows small controls one at a time, drives them with the mouse or by letting time pass, and
 * checks their values, sizes, positions and visibility. Listeners and the hint are held in locals,
 * so they last until the end of their test. The time text is a plain function and is tested
 * without the fixture.
 */
#include "controls/ControlsTest.h"
#include "controls/style/Art.h"
#include "controls/style/TimeText.h"
#include "controls/widgets/ApplicationBackground.h"
#include "controls/widgets/Distractor.h"
#include "controls/widgets/HoverHint.h"
#include "controls/widgets/MobileCTA.h"
#include "controls/widgets/ProgressBar.h"
#include "controls/widgets/Slider.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using Widgets = ControlsTest;

TEST(TimeText, HasHoursOnlyWhenItNeedsThem)
{
    // The cases sit on both sides of each change of form: 3599 is the last without hours and 3600
    // the first with them. 36065 is ten hours and 65 seconds, so its minutes are padded to 01.
    const std::pair<int, const char*> cases[] = {{0, "0:00"},     {59, "0:59"},      {75, "1:15"},       {600, "10:00"},
                                                 {3599, "59:59"}, {3600, "1:00:00"}, {36065, "10:01:05"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(timeText(seconds), text);
}

TEST_F(Widgets, ASliderFollowsADragToItsEndsAndReportsWhenItIsLetGo)
{
    start();
    auto& slider = show<Slider>(Art::bitmap("SliderLeft"), Art::bitmap("SliderRight"), Art::bitmap("SliderThumb"));
    slider.setPosition(300, 100);
    std::vector<double> changes;
    int completions = 0;
    const auto onChange = slider.listen(Slider::CHANGE, [&] { changes.push_back(slider.value()); });
    const auto onComplete = slider.listen(Slider::COMPLETE, [&] { ++completions; });

    const Point thumb = player.find("SimpleButton");
    // A click without a move completes once but changes nothing, as the list of changes further
    // down shows.
    click(thumb);
    EXPECT_EQ(completions, 1);

    // The thumb travels the slider's width less its own. A quarter of that to the right gives
    // 0.75, so the slider starts at 0.5.
    const double quarter = (slider.width() - Art::bitmap("SliderThumb")->width()) / 4;
    mouseDown(thumb);
    // The second and third points lie far beyond the ends and off the track. The value stops at 1
    // and 0, and the height of the mouse has no effect.
    for (const Point to : {thumb + Point{quarter, 0}, Point{900, 400}, Point{5, 5}})
        moveMouse(to);
    mouseUp({5, 5});
    // After the release, a move must add no change.
    moveMouse(thumb);

    EXPECT_THAT(changes, ElementsAre(0.75, 1, 0));
    EXPECT_EQ(completions, 2);
}

TEST_F(Widgets, AProgressBarFillsFromAStubToItsFullWidthAndNoFurther)
{
    start();
    auto& bar = show<ProgressBar>(true);
    const Node& fill = *bar.getChildAt(0);

    bar.setPercent(0);
    EXPECT_EQ(fill.width(), 0);
    // 0.9 and 0.2 would make 1.1, but the fill stops at its full width of 208.
    bar.setPercent(0.9);
    bar.addPercent(0.2);
    EXPECT_EQ(fill.width(), 208);
    // Below 0 the full bar falls back to a stub 4 wide, whereas 0 on the fresh bar left no fill.
    bar.setPercent(-1);
    EXPECT_EQ(fill.width(), 4);
}

TEST_F(Widgets, TheBusyDotsVanishAtOnceAndFadeAsBeforeWhenShownAgain)
{
    start();
    auto& dots = show<Distractor>();
    const Node& first = *dots.getChildAt(0);
    advance(0.33);
    EXPECT_EQ(first.alpha(), 1);

    dots.hide();
    // Time passes while the dots are hidden, and none may come back by itself.
    advance(2);
    for (const NodePtr& dot : dots.children())
        EXPECT_FALSE(dot->visible());

    dots.show();
    advance(1.1 + 0.15);
    // Neither bound is an end of the fade, so the dot must be caught partway through it.
    EXPECT_GT(first.alpha(), 0.1);
    EXPECT_LT(first.alpha(), 0.9);
}

TEST_F(Widgets, OnAPhoneTheCloudsWaitToBePlayedAndThenGoRoundForGood)
{
    start({.edition = Edition::Phone});
    auto& background = show<ApplicationBackground>();
    const Node& cloud = *background.getChildAt(0);
    const double home = cloud.x();
    advance(1);
    EXPECT_EQ(cloud.x(), home);

    background.play();
    std::vector<double> afterEachLap;
    for (int lap = 0; lap < 3; ++lap) {
        // After 19 seconds the cloud is well to the left, and 1.1 seconds later it is within 2 of
        // its start. Three laps show that the motion repeats.
        stall(19);
        EXPECT_LT(cloud.x(), home - 50);
        stall(1.1);
        afterEachLap.push_back(cloud.x());
    }
    EXPECT_THAT(afterEachLap, Each(DoubleNear(home, 2)));
}

TEST_F(Widgets, AHintStaysWhileTheMouseIsOnItsButtonEvenWhereItCoversIt)
{
    start();
    auto& view = show<Sprite>();
    const auto button = view.addChild(Art::button("CloseButton"));
    const HoverHint hint(view, *button, {.picture = "GuestHint"});

    moveMouse({20, 20});
    advance(1);
    // The button is child 0 and the hint child 1. This has to be an ASSERT, because the next line
    // reads child 1.
    ASSERT_EQ(view.numChildren(), 2);
    EXPECT_EQ(view.getChildAt(1)->alpha(), 1);

    moveMouse({100, 100});
    advance(0.4);
    EXPECT_EQ(view.numChildren(), 1);
}

TEST_F(Widgets, TheStorePanelCentresAButtonForEachStoreThatHasTheGame)
{
    start();
    // Indexed by the mask: bit 0 stands for iOS and bit 1 for Android, so 3 has both.
    const std::vector<std::string> storesByMask[] = {{}, {"iOS"}, {"Android"}, {"iOS", "Android"}};
    for (unsigned mask = 0; mask < 4; ++mask) {
        auto& panel = show<MobileCTA>(mask);
        panel.setX(400);

        std::vector<std::string> stores;
        double imbalance = 0;
        for (const Player::Button& button : Player::buttons()) {
            stores.push_back(button.name);
            // Adds up signed distances from the panel's x. One centred button gives 0, and two
            // placed evenly cancel out.
            imbalance += button.centre.x - 400;
        }
        EXPECT_EQ(stores, storesByMask[mask]);
        EXPECT_NEAR(imbalance, 0, 2);
        EXPECT_EQ(Player::sees("Get the"), mask != 0);
        // The panel stays on the stage, so release() has to take its buttons out of play, or the
        // next mask would count them too.
        panel.release();
    }
}

} // namespace

} // namespace vt::test
