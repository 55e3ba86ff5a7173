/*
 * Each refresh asks the pacer how many ticks are due, updates the runtime that often and then
 * draws once, after the last.
 */
#include "hosts/common/GameLoop.h"

namespace vt {

GameLoop::GameLoop(IHost& host, const std::function<void()>& start)
    : _runtime(host)
{
    // The runtime exists by now, so what this sets up can rely on it.
    start();
}

bool GameLoop::refresh(double nowMilliseconds)
{
    const int ticks = _pacer.ticksDue(nowMilliseconds, _runtime.frameRate());
    if (ticks == 0)
        return false;

    for (int tick = 0; tick < ticks; ++tick)
        _runtime.update();
    _runtime.draw();
    return true;
}

} // namespace vt
