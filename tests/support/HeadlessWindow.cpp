#include "support/HeadlessWindow.h"

namespace vt::test {

void HeadlessWindow::setSize(int width, int height)
{
    _width = width;
    _height = height;
}

bool HeadlessWindow::turn(Orientation after)
{
    OrientationChange change{after};
    orientationChanging.emit(change);
    return !change.isCancelled;
}

} // namespace vt::test
