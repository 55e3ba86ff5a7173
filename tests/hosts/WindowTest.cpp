/*
 * Checks how a window fits its stage into a surface, and how pushed keys and pointer events become
 * the input of a tick. The tests push events and then drain them through `nextTick`, which turns
 * them into text, so one comparison covers order, device, phase and position. Pointers go in as
 * fractions of the whole surface, bars included, and come out in stage units.
 */
#include "hosts/common/FittedWindow.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using Phase = PointerInput::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

/// The web page's stage at twice its size, between two bars 240 pixels wide.
class WideWindow : public FittedWindow {
public:
    explicit WideWindow(bool isTouchScreen = false)
        : FittedWindow(WEB_PAGE_SCREEN, isTouchScreen)
    {
    }

    using FittedWindow::pushKey;
    using FittedWindow::pushPointer;

    IRenderer* renderer() override { return nullptr; }
    void setCursor(Cursor) override { }
    ScreenSize surfaceSize() const override { return {2400, 1100}; }

    std::vector<std::string> nextTick()
    {
        // Indexed by the numeric value of `Phase`, so the order here must match that enum.
        const std::array phases{"down", "move", "up", "leave"};
        std::vector<std::string> lines;
        for (const Input& input : takeInput()) {
            std::ostringstream line;
            if (const auto* key = std::get_if<KeyInput>(&input))
                line << static_cast<int>(key->key) << (key->isDown ? " down" : " up");
            if (const auto* pointer = std::get_if<PointerInput>(&input))
                line << (pointer->isTouch ? "finger " : "mouse ") << phases.at(static_cast<int>(pointer->phase)) << ' '
                     << pointer->position.x << ',' << pointer->position.y;
            lines.push_back(line.str());
        }
        return lines;
    }
};

} // namespace

TEST(Window, TheStageIsCentredBetweenBars)
{
    EXPECT_EQ(fitStage({960, 550}, {2400, 1100}), (Rect{240, 0, 1920, 1100}));
    // The width limits the scale to 0.5, giving 480 by 275. Half of the 725 rows left over is
    // 362.5, cut to 362.
    EXPECT_EQ(fitStage({960, 550}, {480, 1000}), (Rect{0, 362, 480, 275}));
    EXPECT_FALSE(fitStage({960, 550}, {0, 0}).isEmpty());
}

TEST(Window, ADeviceGetsALandscapeStageOfAWholeDensityNoWiderThan16To9)
{
    // 1280 by 800 keeps its shape at 1136 by 710, while 1170 by 2532 is turned on its side and
    // narrowed to 2048 by 1152, exactly 16 to 9.
    const std::vector<std::pair<ScreenSize, ScreenSize>> cases{
        {{640, 1136}, {1136, 640}}, {{720, 1600}, {1136, 640}},   {{1280, 800}, {1136, 710}},
        {{768, 1024}, {1024, 768}}, {{1170, 2532}, {2048, 1152}}, {{2048, 1536}, {2048, 1536}},
        {{900, 900}, {1024, 768}},  {{0, 0}, {1024, 768}},
    };
    for (const auto& [device, stage] : cases)
        EXPECT_EQ(phoneScreenFor(device), stage) << device.width << 'x' << device.height;
}

TEST(Window, LosingTheFocusLetsGoOfWhatIsHeldOnce)
{
    WideWindow window;
    int deactivations = 0;
    const Subscription counting = window.deactivated.listen([&] { ++deactivations; });
    window.pushKey(Key::Left, true);
    window.pushPointer(Phase::Down, {0.3, 0.5}, false);
    // 0.3 of 2400 is 720; less the bar of 240 and halved for the scale, that is 240.
    EXPECT_THAT(window.nextTick(), ElementsAre("37 down", "mouse down 240,275"));

    window.setActive(false);
    window.setActive(false);
    window.pushKey(Key::Left, false);
    window.pushPointer(Phase::Up, {0.3, 0.5}, false);

    // The forced release keeps its x but lies above the stage, at -1. The real releases pushed
    // afterwards add nothing, because nothing is held any more.
    EXPECT_THAT(window.nextTick(), ElementsAre("37 up", "mouse up 240,-1"));
    EXPECT_EQ(deactivations, 1);
}

TEST(Window, AKeyTappedBetweenTwoTicksIsHeldForOne)
{
    WideWindow window;
    window.pushKey(Key::Space, true);
    window.pushKey(Key::Space, false);

    // The release waits for the next tick; delivered together with the press, it would leave no
    // tick in which the key is down.
    EXPECT_THAT(window.nextTick(), ElementsAre("32 down"));
    EXPECT_THAT(window.nextTick(), ElementsAre("32 up"));
}

TEST(Window, InTheTouchEditionTheMouseIsAFingerThatNeverHovers)
{
    WideWindow window(true);
    window.pushPointer(Phase::Move, {0.5, 0.5}, false);
    EXPECT_THAT(window.nextTick(), IsEmpty());

    window.pushPointer(Phase::Down, {0.1, 0}, false);
    window.pushPointer(Phase::Move, {0.9, 1}, false);
    EXPECT_THAT(window.nextTick(), ElementsAre("finger down 0,0", "finger move 960,550"));
}

} // namespace vt::test
