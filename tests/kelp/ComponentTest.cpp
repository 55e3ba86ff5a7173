/*
 * Checks when components do their deferred work, how they join the stage and the shell's layers,
 * and how bitmap views and panels get their size. Changes mark a component as stale, and the next
 * tick runs the stale stages in one pass: properties, frame, then display list. `Noting` records
 * that pass as letters, and its two callbacks let a test invalidate something in the middle of it.
 */
#include "kelp/core/Application.h"
#include "kelp/display/KelpBitmap.h"
#include "kelp/display/ScaleUI.h"
#include "platform/display/Stage.h"
#include "support/RuntimeTest.h"

namespace vt::test {

namespace {

/// Notes its hooks, a letter each.
class Noting : public KelpUI {
public:
    std::string takeHooks() { return std::exchange(_hooks, {}); }

    std::function<void()> duringProperties = [] {};
    std::function<void()> duringDisplay = [] {};

protected:
    void initializeStage() override { _hooks += 's'; }
    void updateFrame(const Rect&) override { _hooks += 'f'; }

    void updateProperties() override
    {
        _hooks += 'p';
        duringProperties();
    }

    void updateDisplayList(double, double) override
    {
        _hooks += 'd';
        duringDisplay();
    }

private:
    std::string _hooks;
};

using Component = RuntimeTest;

} // namespace

TEST_F(Component, ManyChangesGiveOnePassAndThenItIsIdle)
{
    const auto component = make<Noting>();
    // Taken before the first change, so that the later comparison shows the component no longer
    // listens for frames once its pass is done.
    const std::size_t idleListeners = runtime().frameEvent().listenerCount();
    component->invalidateFrame();
    component->setData(1);
    component->setData(1);
    EXPECT_EQ(component->takeHooks(), "");

    tick(3);
    EXPECT_EQ(component->takeHooks(), "pf");
    EXPECT_EQ(runtime().frameEvent().listenerCount(), idleListeners);

    component->invalidate();
    // `render` does the pending work at once, so the tick that follows finds nothing left to do.
    component->render();
    EXPECT_EQ(component->takeHooks(), "pfd");
    tick();
    EXPECT_EQ(component->takeHooks(), "");
}

TEST_F(Component, ALaterStageRunsInTheSamePassAndAnEarlierOneInTheNext)
{
    const auto component = make<Noting>();
    component->duringProperties = [&] { component->invalidateDisplayList(); };
    component->duringDisplay = [&] { component->invalidateProperties(); };
    component->invalidateProperties();

    for (int frame = 0; frame < 2; ++frame) {
        tick();
        // Properties ask for the display list, which still runs in this pass. The display list
        // asks for properties, whose turn has passed, so they wait for the next tick and start the
        // same cycle again.
        EXPECT_EQ(component->takeHooks(), "pd");
    }
}

TEST_F(Component, HearsOfTheStageOnlyOnce)
{
    const auto holder = make<KelpUI>();
    const auto component = holder->addChild(make<Noting>());
    EXPECT_EQ(component->takeHooks(), "");

    Stage::instance().addChild(holder);
    holder->removeFromParent();
    Stage::instance().addChild(holder);
    // Leaving the stage and returning does not repeat the hook, so one-time setup can live there.
    EXPECT_EQ(component->takeHooks(), "s");
}

TEST_F(Component, TheShellsChildrenGoToItsLowestLayer)
{
    const auto shell = make<ApplicationShell>();
    const auto view = shell->addChild(make<KelpUI>());

    EXPECT_EQ(view->parent(), shell->displayLayer.get());
    // The shell counts and removes the views in its display layer; its own three layers are not
    // counted and survive `removeAllChildren`.
    EXPECT_EQ(shell->numChildren(), 1);
    EXPECT_EQ(shell->removeAllChildren().size(), 1U);
    EXPECT_EQ(shell->getLayerIndex(*shell->displayLayer), 0);
    EXPECT_EQ(shell->getLayerIndex(*shell->popupLayer), 1);
    EXPECT_EQ(shell->getLayerIndex(*shell->topLayer), 2);
}

TEST_F(Component, ABitmapViewSnapsToPixelsAndDrawsAtItsOffsetOnTheNextFrame)
{
    const auto view = make<KelpBitmap>(Bitmap::filled(20, 10), true, Size{-10, -5});
    view->setPosition(10.7, -3.5);
    EXPECT_TRUE(view->bounds().isEmpty());

    tick();
    // Fractions are cut toward zero: 10.7 gives 10 and -3.5 gives -3. The offset of -10 and -5
    // then leads to 0 and -8.
    EXPECT_EQ(view->bounds(), (Rect{0, -8, 20, 10}));
}

TEST_F(Component, APanelIsRedrawnRatherThanStretchedAndKeepsItsBorders)
{
    const auto panel = make<ScaleUI>(Bitmap::filled(100, 40), std::nullopt, 50, 10);
    tick();
    // Without a given inner rectangle the borders take 30 percent of the bitmap on each side: 30
    // of 100 and 12 of 40. Two borders need 60 by 24, so the requested 50 by 10 is raised to that.
    EXPECT_EQ(panel->innerRect(), (Rect{30, 12, 40, 16}));
    EXPECT_EQ(panel->bounds(), (Rect{0, 0, 60, 24}));

    panel->setScaleX(4.01);
    tick();
    // The scale applies to the requested width, not the raised one: 50 times 4.01 is 200.5, cut to
    // 200. Equal local and outer bounds show that no stretching remains.
    EXPECT_EQ(panel->localBounds(), (Rect{0, 0, 200, 24}));
    EXPECT_EQ(panel->bounds(), panel->localBounds());
}

TEST_F(Component, APanelTakesANewBitmapsSizeOnlyWhereItWasNotResized)
{
    const auto panel = make<ScaleUI>(Bitmap::filled(100, 40));
    panel->setHeight(90);
    panel->setBitmapData(Bitmap::filled(120, 50));

    EXPECT_EQ(panel->width(), 120);
    EXPECT_EQ(panel->height(), 90);
}

} // namespace vt::test
