#pragma once

#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"
#include "support/HeadlessHost.h"

#include <gtest/gtest.h>

namespace vt::test {

/// A fixture with a runtime on a headless host. Every gesture ticks once, so its effect can be checked at once.
class RuntimeTest : public testing::Test {
protected:
    explicit RuntimeTest(Edition edition = Edition::WebPage);

    Runtime& runtime() { return *_runtime; }

    /// Ends the run and begins an empty one. The host stays, with its storage, rules and records. Let go of the
    /// old run's objects first.
    void restart();
    /// The same as another edition; a size of 0 is the edition's usual one.
    void restart(Edition edition, int screenWidth = 0, int screenHeight = 0);

    void tick(int count = 1);
    /// Ticks at the runtime's frame rate until the time has passed.
    void advance(double seconds);
    /// One long frame.
    void stall(double seconds);
    /// Ticks until the condition holds; false when it still does not after the time given.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, double maxSeconds = 30);

    void press(Key key);
    void release(Key key);

    void moveMouse(Point position);
    void mouseDown(Point position);
    void mouseUp(Point position);
    void click(Point position);
    void drag(Point from, Point to);

    void touchDown(Point position);
    void touchMove(Point position);
    void touchUp(Point position);
    void tap(Point position);

    /// Draws the stage with the real renderer. Snapshots that the game took before the window's drawing was enabled,
    /// by this or by the test, stay blank.
    BitmapPtr drawFrame();
    void screenshot(const std::string& pngPath);

    HeadlessHost host;

private:
    void give(const Input& input);

    std::optional<Runtime> _runtime;
};

} // namespace vt::test
