/*
 * Drives two scale buttons with a simulated mouse and checks their tint, their events and their
 * selection in a group. The fixture builds a small application as the stage's root and listens
 * there, so what it notes has travelled up from the buttons. `expect` compares the first button's
 * red multiplier, which tells its state, and empties the notes, so successive calls cover
 * successive stretches of input.
 */
#include "kelp/controls/buttons/ButtonGroup.h"
#include "kelp/controls/buttons/SimpleScaleButton.h"
#include "kelp/core/Application.h"
#include "kelp/mvc/mediators/KelpMediator.h"
#include "kelp/mvc/proxies/LibraryProxy.h"
#include "platform/display/Stage.h"
#include "support/RuntimeTest.h"

namespace vt::test {

namespace {

// The buttons are 160 by 50 at x 0 and 200, so they cover 0 to 160 and 200 to 360. The third point
// misses both.
constexpr Point ON_FIRST{50, 20};
constexpr Point ON_SECOND{250, 20};
constexpr Point ELSEWHERE{500, 400};

constexpr double NORMAL = 1;
constexpr double OVER = 1.2;
constexpr double PRESS = 0.6;
constexpr double SELECTED = 0.7;

class SmallApplication : public Application {
public:
    std::shared_ptr<SimpleButton> addButton(double x)
    {
        // Needs the shell that `buildInterface` sets; the fixture calls this from its member
        // initialisers, right after making the root.
        auto button = shell->addChild(make<SimpleScaleButton>(Bitmap::filled(30, 30), std::nullopt, 160, 50));
        button->setTitleLabel(KelpMediator::sharedMediator().getLabel("Any", 20, 0, TextAlign::Center));
        button->setTitle("Play");
        button->setX(x);
        return button;
    }

protected:
    void registerProxies() override { facade().registerProxy(make<LibraryProxy>()); }
    void buildInterface() override { shell = addChild(make<ApplicationShell>()); }
};

class Buttons : public RuntimeTest {
protected:
    Buttons()
    {
        for (const auto type : {ButtonEvent::BUTTON_PRESS, ButtonEvent::BUTTON_CLICK, ButtonEvent::BUTTON_ROLL_OVER,
                                ButtonEvent::BUTTON_ROLL_OUT})
            _listening += root->listen(
                type, [this](const ButtonEvent& event) { _heard += std::string(event.type().substr(6)) + ' '; });
        // Drops the first six characters of the event's type, which leaves words such as "Press"
        // or "RollOver".
        tick();
    }

    /// The first button's brightness, and what the root has heard since the last call.
    void expect(double look, const std::string& heard)
    {
        EXPECT_EQ(first->colorTransform().red, look);
        EXPECT_EQ(std::exchange(_heard, {}), heard);
    }

    // The order of these three matters: the buttons are added through `root`, so it must be
    // initialised before them.
    std::shared_ptr<SmallApplication> root = Stage::instance().makeRoot<SmallApplication>();
    std::shared_ptr<SimpleButton> first = root->addButton(0);
    std::shared_ptr<SimpleButton> second = root->addButton(200);

private:
    Subscriptions _listening;
    std::string _heard;
};

} // namespace

TEST_F(Buttons, TheLabelIsCentredOnTheFace)
{
    EXPECT_EQ(first->titleLabel()->height(), 27);
    EXPECT_EQ(first->titleLabel()->bounds().centre(), (Point{80, 25}));
}

TEST_F(Buttons, APressDraggedOffAndBackStillClicks)
{
    moveMouse(ON_FIRST);
    expect(OVER, "RollOver ");
    mouseDown(ON_FIRST);
    expect(PRESS, "Press ");
    moveMouse(ELSEWHERE);
    expect(NORMAL, "RollOut ");
    moveMouse(ON_FIRST);
    // The press survives the trip outside: coming back shows the pressed tint again, not the one
    // for hovering.
    expect(PRESS, "RollOver ");
    mouseUp(ON_FIRST);
    expect(NORMAL, "Click ");
}

TEST_F(Buttons, APressLetGoElsewhereIsForgotten)
{
    drag(ON_FIRST, ELSEWHERE);
    expect(NORMAL, "RollOver Press RollOut ");
    moveMouse(ON_FIRST);
    // The hover tint, not the pressed one, proves that the release outside ended the press.
    expect(OVER, "RollOver ");
}

TEST_F(Buttons, ADisabledButtonKeepsItsTintAtHalfAlphaAndIsDeaf)
{
    mouseDown(ON_FIRST);
    first->setEnabled(false);
    mouseUp(ON_FIRST);
    click(ON_FIRST);
    // The release and the whole click after it add no event, and red stays at 0.6 from the press
    // before disabling.
    expect(PRESS, "RollOver Press ");
    EXPECT_EQ(first->colorTransform().alpha, 0.5);

    first->setEnabled(true);
    EXPECT_EQ(first->colorTransform(), ColorTransform{});
}

TEST_F(Buttons, TheStageHearsOfPressesThatAncestorsDoNot)
{
    std::string heard;
    const auto atRoot = root->listen(PointerEvent::DOWN, [&] { heard += "root"; });
    const auto atStage = Stage::instance().listen(PointerEvent::DOWN, [&] { heard += "stage"; });
    tap(ON_FIRST);
    // The press reaches the stage's listener but not the root's, although the root lies between
    // the button and the stage.
    EXPECT_EQ(heard, "stage");
}

TEST_F(Buttons, AGroupReportsEverySelection)
{
    const auto group = make<ButtonGroup>();
    group->addButton(*first);
    group->addButton(*second);
    std::vector<std::pair<int, int>> changes;
    const auto listening = group->listen(ButtonGroupEvent::GROUP_SELECTION_CHANGED, [&](const ButtonGroupEvent& event) {
        changes.emplace_back(event.previousIndex, event.index);
    });

    click(ON_FIRST);
    EXPECT_EQ(first->colorTransform().red, SELECTED);
    click(ON_SECOND);
    click(ON_SECOND);
    EXPECT_FALSE(first->selected());
    EXPECT_TRUE(second->selected());
    group->setToggleButtons(true);
    click(ON_SECOND);

    // -1 stands for no selection. Clicking the selected button again reports 1 to 1; once toggling
    // is on, the same click deselects it and reports 1 to -1.
    EXPECT_EQ(changes, (decltype(changes){{-1, 0}, {0, 1}, {1, 1}, {1, -1}}));
}

} // namespace vt::test
