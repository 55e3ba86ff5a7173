/*
 * Drives a runtime by hand: input is queued in the host's window, the virtual clock moves on, and
 * one update takes both in. All the gestures go through give(), and all passing of time ends in
 * stall(). Restarting replaces the runtime while the host lives on.
 */
#include "support/RuntimeTest.h"

#include "platform/render/IRenderer.h"
#include "support/Png.h"

namespace vt::test {

namespace {

using Phase = PointerInput::Phase;

/// Frame times do not add up exactly; this much short of a moment counts as having reached it.
constexpr double ROUNDING_MILLISECONDS = 1e-3;

} // namespace

RuntimeTest::RuntimeTest(Edition edition)
{
    restart(edition);
}

void RuntimeTest::restart()
{
    _runtime.reset();
    _runtime.emplace(host);
}

void RuntimeTest::restart(Edition edition, int screenWidth, int screenHeight)
{
    _runtime.reset();
    host.setEdition(edition);
    // This follows setEdition(), which sets the edition's usual size and would overwrite it. The
    // width alone decides whether the given size is used.
    if (screenWidth > 0)
        host.window().setSize(screenWidth, screenHeight);
    _runtime.emplace(host);
}

void RuntimeTest::tick(int count)
{
    for (int i = 0; i < count; ++i)
        stall(1.0 / runtime().frameRate());
}

void RuntimeTest::advance(double seconds)
{
    // The condition never holds, so only the time ends the loop and the result says nothing.
    static_cast<void>(advanceUntil([] { return false; }, seconds));
}

void RuntimeTest::stall(double seconds)
{
    // The clock moves before the update, so the frame sees the new time.
    host.clock().advance(seconds * 1000);
    runtime().update();
}

bool RuntimeTest::advanceUntil(const std::function<bool()>& condition, double maxSeconds)
{
    // At 60 frames a second, 60 ticks may add up to just under 1000 ms; without the margin a 61st
    // would run.
    const double end = host.clock().milliseconds() + maxSeconds * 1000 - ROUNDING_MILLISECONDS;
    while (!condition()) {
        if (host.clock().milliseconds() >= end)
            return false;
        tick();
    }
    return true;
}

void RuntimeTest::give(const Input& input)
{
    host.window().push(input);
    tick();
}

void RuntimeTest::press(Key key)
{
    give(KeyInput{key, true});
}
void RuntimeTest::release(Key key)
{
    give(KeyInput{key, false});
}
void RuntimeTest::moveMouse(Point position)
{
    give(PointerInput{Phase::Move, position});
}
void RuntimeTest::mouseDown(Point position)
{
    give(PointerInput{Phase::Down, position});
}
void RuntimeTest::mouseUp(Point position)
{
    give(PointerInput{Phase::Up, position});
}

void RuntimeTest::click(Point position)
{
    moveMouse(position);
    mouseDown(position);
    mouseUp(position);
}

void RuntimeTest::drag(Point from, Point to)
{
    moveMouse(from);
    mouseDown(from);
    // The halfway stop gives the drag two moves: from (0, 0) to (100, 40) it passes (50, 20).
    moveMouse((from + to) * 0.5);
    moveMouse(to);
    mouseUp(to);
}

void RuntimeTest::touchDown(Point position)
{
    give(PointerInput{Phase::Down, position, true});
}
void RuntimeTest::touchMove(Point position)
{
    give(PointerInput{Phase::Move, position, true});
}
void RuntimeTest::touchUp(Point position)
{
    give(PointerInput{Phase::Up, position, true});
}

void RuntimeTest::tap(Point position)
{
    touchDown(position);
    touchUp(position);
}

BitmapPtr RuntimeTest::drawFrame()
{
    // Until drawing is enabled the window has no renderer to read from.
    host.window().enableDrawing();
    runtime().draw();
    return host.window().renderer()->readFrame();
}

void RuntimeTest::screenshot(const std::string& pngPath)
{
    writePng(*drawFrame(), pngPath);
}

} // namespace vt::test
