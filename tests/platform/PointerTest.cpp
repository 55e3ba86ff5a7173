/*
 * Plays mouse and touch input onto a button inside a panel and compares the events that the button
 * hears, in order, as one string. Hover is worked out again at a tick as well as on movement, so
 * nodes that appear or vanish under a still mouse are noticed. The last tests ask the stage
 * directly for its target and drag the button within limits.
 */
#include "platform/display/Stage.h"
#include "support/RuntimeTest.h"

namespace vt::test {

namespace {

// The centre of the button's circle: the button's 100, 100 plus 50, 50.
constexpr Point ON_BUTTON{150, 150};
constexpr Point ON_PANEL{20, 20};

/// A button at (100, 100) in a panel at the origin.
class Pointer : public RuntimeTest {
protected:
    Pointer()
    {
        // Fully transparent, yet it takes the pointer, because what counts is the drawn shape.
        panel->graphics().drawRect({0, 0, 400, 400}, Fill::solid(0, 0));
        button->addChild(make<Shape>())->graphics().drawCircle({50, 50}, 50, Fill::solid(0));
        button->setPosition(100, 100);
        button->setHandCursor(true);
        for (const auto type : {PointerEvent::DOWN, PointerEvent::UP, PointerEvent::CLICK, PointerEvent::OVER,
                                PointerEvent::OUT, PointerEvent::ROLL_OVER, PointerEvent::ROLL_OUT})
            subscriptions += button->listen(type, [this, type] { (_heard += type.name) += ' '; });
    }

    // Empties the record, so that each check sees only what came after the one before.
    std::string heard() { return std::exchange(_heard, {}); }

    std::shared_ptr<Sprite> panel = Stage::instance().addChild(make<Sprite>());
    // Must stay below panel, because members are initialised in the order of their declaration.
    std::shared_ptr<Sprite> button = panel->addChild(make<Sprite>());
    Subscriptions subscriptions;

private:
    std::string _heard;
};

} // namespace

TEST_F(Pointer, APressThatLeavesAndComesBackIsAClickButOneThatEndsOrBeginsElsewhereIsNot)
{
    mouseDown(ON_BUTTON);
    moveMouse(ON_PANEL);
    mouseUp(ON_BUTTON);
    EXPECT_EQ(heard(), "rollOver pointerOver pointerDown pointerOut rollOut rollOver pointerOver pointerUp click ");

    drag(ON_BUTTON, ON_PANEL);
    drag(ON_PANEL, ON_BUTTON);
    // The mouse already rests on the button, so no rollOver comes first. Neither drag both starts
    // and ends on the button, hence no click.
    EXPECT_EQ(heard(), "pointerDown pointerOut rollOut rollOver pointerOver pointerUp ");
}

TEST_F(Pointer, AFingerHoversNowhere)
{
    tap(ON_BUTTON);
    tick();
    // Once the finger is lifted nothing points at the button any more, so it hears the way out as
    // well.
    EXPECT_EQ(heard(), "rollOver pointerOver pointerDown pointerUp click pointerOut rollOut ");
}

TEST_F(Pointer, HoverAndCursorFollowWhatComesAndGoesUnderAStillMouse)
{
    button->setVisible(false);
    moveMouse(ON_BUTTON);
    button->setVisible(true);
    // The mouse has not moved since the button was shown. The tick alone finds it.
    tick();
    EXPECT_EQ(heard(), "rollOver pointerOver ");
    EXPECT_EQ(host.window().cursor(), Cursor::Hand);

    button->removeFromParent();
    tick();
    EXPECT_EQ(heard(), "pointerOut rollOut ");
    EXPECT_EQ(host.window().cursor(), Cursor::Arrow);
}

TEST_F(Pointer, TheTargetIsTheTopmostSpriteThatTakesIt)
{
    const auto target = [](Point point = ON_BUTTON) { return Stage::instance().pointerTargetAt(point); };
    EXPECT_EQ(target(), button.get());
    // This is 45 from the centre both ways, about 64 in a straight line and outside the radius of
    // 50.
    EXPECT_EQ(target({105, 105}), panel.get()) << "beside the circle";

    // The clip is in the button's own coordinates and ends at 40, above the point at 50.
    button->setClipRect(Rect{0, 0, 100, 40});
    EXPECT_EQ(target(), panel.get());
    button->setClipRect({});

    // Disabling the panel takes only the panel itself out, and its children still answer.
    panel->setPointerEnabled(false);
    EXPECT_EQ(target(), button.get());
    EXPECT_EQ(target(ON_PANEL), nullptr);

    panel->setPointerChildren(false);
    EXPECT_EQ(target(), nullptr);
    // With its children shut off, the panel takes the pointer in the button's place.
    panel->setPointerEnabled(true);
    EXPECT_EQ(target(), panel.get());
}

TEST_F(Pointer, ADraggedSpriteKeepsItsGripStaysInItsLimitsAndMovesBeforeListenersHear)
{
    std::vector<Point> seen;
    // The limits hold the position, with x from 0 to 200. Their height of 0 pins y to 100.
    subscriptions += button->listen(PointerEvent::DOWN, [this] { button->startDrag({0, 100, 200, 0}); });
    subscriptions += Stage::instance().listen(PointerEvent::MOVE, [&] { seen.push_back(button->position()); });

    touchDown(ON_BUTTON);
    touchMove({180, 10});
    touchMove({900, 500});
    button->stopDrag();
    touchMove(ON_PANEL);
    // The grip is 50, 50 into the button: 180 gives x = 130, and 900 gives 850, held at 200. The
    // last move comes after stopDrag() and changes nothing.
    EXPECT_EQ(seen, (std::vector<Point>{{130, 100}, {200, 100}, {200, 100}}));
}

} // namespace vt::test
