/*
 * Turns raw window events into the stage's input and reports changes of activity.
 */
#include "hosts/common/FittedWindow.h"

#include <utility>

namespace vt {

FittedWindow::FittedWindow(ScreenSize stage, bool isTouchScreen)
    : _stage(stage)
    , _isTouchScreen(isTouchScreen)
{
}

void FittedWindow::setActive(bool isActive)
{
    // Releases what is held even if the window was inactive already; the signal below goes out
    // only on a change.
    if (!isActive)
        letGo();
    if (std::exchange(_isActive, isActive) != isActive)
        (isActive ? activated : deactivated).emit();
}

void FittedWindow::pushKey(Key key, bool isDown)
{
    _input.push(KeyInput{key, isDown});
}

void FittedWindow::pushPointer(PointerInput::Phase phase, Point place, bool isFinger)
{
    const bool isTouch = isFinger || _isTouchScreen;
    // A finger does not hover, so its leaving is no input.
    if (isTouch && phase == PointerInput::Phase::Leave)
        return;

    const ScreenSize surface = surfaceSize();
    const Rect area = viewport();
    // With a surface 1000 wide, an area 800 wide at x 100 and a stage 400 wide, the place 0.5
    // gives (500 - 100) * 400 / 800 = 200. Places outside the area fall outside the stage and are
    // not clamped.
    const Point position{(place.x * surface.width - area.x) * _stage.width / area.width,
                         (place.y * surface.height - area.y) * _stage.height / area.height};
    _input.push(PointerInput{phase, position, isTouch});
}

} // namespace vt
