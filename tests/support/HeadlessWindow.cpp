/*
 * Keeps the size, input and optional drawing surface of a window that only tests see.
 */
#include "support/HeadlessWindow.h"

namespace vt::test {

void HeadlessWindow::setSize(int width, int height)
{
    _width = width;
    _height = height;
    // The old surface is destroyed before its successor is made, because its cleanup destroys
    // whichever context is current.
    if (std::exchange(_surface, nullptr))
        enableDrawing();
}

void HeadlessWindow::enableDrawing()
{
    if (!_surface)
        _surface = std::make_unique<OffscreenSurface>(_width, _height);
}

bool HeadlessWindow::turn(Orientation after)
{
    OrientationChange change{after};
    orientationChanging.emit(change);
    return !change.isCancelled;
}

} // namespace vt::test
