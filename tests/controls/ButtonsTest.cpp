/*
 * Clicks, mutes and retitles single buttons on a started application, then checks what they report
 * and how they look.
 */
#include "controls/ControlsTest.h"
#include "controls/buttons/ArrowButton.h"
#include "controls/buttons/ButtonActions.h"
#include "controls/buttons/GreenButtonLarge.h"
#include "controls/buttons/SoundToggleButton.h"
#include "controls/style/Art.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using ProductButtons = ControlsTest;

TEST_F(ProductButtons, AnArrowTakesPressesInItsMarginOnlyWhileEnabled)
{
    start();
    auto& arrow = show<ArrowButton>(true);
    arrow.setPosition(100, 100);
    int clicks = 0;
    const auto counting = onClick(arrow, [&] { ++clicks; });

    // The first point is 25 away from the arrow's position on both axes and counts; the second is
    // 35 to its left and does not.
    click({75, 75});
    click({65, 100});
    EXPECT_EQ(clicks, 1);

    arrow.setEnabled(false);
    click({75, 75});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(arrow.colorTransform().alpha, 1);
}

TEST_F(ProductButtons, TheSoundToggleChangesItsFaceBeforeItReportsAClick)
{
    start();
    auto& toggle = show<SoundToggleButton>();
    std::vector<bool> reported;
    // Reads the state at the moment of the click. A single false shows that the toggle had already
    // changed, and that mute(true) reported no click of its own.
    const auto listening = onClick(toggle, [&] { reported.push_back(toggle.muted()); });

    toggle.mute(true);
    EXPECT_TRUE(toggle.bitmapData()->pixels() == Art::bitmap("SoundOff")->pixels());
    player.press("SoundToggleButton");

    EXPECT_TRUE(toggle.bitmapData()->pixels() == Art::bitmap("SoundOn")->pixels());
    EXPECT_THAT(reported, testing::ElementsAre(false));
}

TEST_F(ProductButtons, TheLargeButtonKeepsALaterTitleCentred)
{
    start();
    const auto button = TextButton::titled<GreenButtonLarge>("Skip", 290);
    button->setTitle("Start again");

    const TextField& label = *button->titleLabel();
    // The text's bounds are relative to the label, so its x is added; 145 is half of the width of
    // 290.
    EXPECT_NEAR(label.x() + label.textBounds().centre().x, 145, 1);
}

} // namespace

} // namespace vt::test
