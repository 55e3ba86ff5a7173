/*
 * Keeps the frame time from running backwards: at 1005 ms, a frame time of 1000 leaves 1005.
 */
#include "hosts/browser/FrameClock.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace vt {

FrameClock::FrameClock()
    : _now(emscripten_get_now())
{
}

void FrameClock::setFrameTime(double milliseconds)
{
    _now = std::max(_now, milliseconds);
}

} // namespace vt
