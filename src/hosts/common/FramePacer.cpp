#include "hosts/common/FramePacer.h"

#include "platform/base/Numbers.h"

#include <algorithm>

namespace vt {

namespace {

/// A tick may run a little early. Otherwise the jitter of a display at the stage's own rate would now and then leave
/// one refresh without a tick and give the next one two.
constexpr double EARLIEST_TICK = 0.75;

} // namespace

int FramePacer::ticksDue(double nowMilliseconds, int frameRate)
{
    const double elapsed = nowMilliseconds - _lastRefresh.value_or(nowMilliseconds);
    _lastRefresh = nowMilliseconds;
    _ticksOwed = std::min<double>(_ticksOwed + elapsed * frameRate / 1000, MAX_TICKS_PER_REFRESH);
    if (_ticksOwed < EARLIEST_TICK)
        return 0;

    const int ticks = std::max(1, truncate(_ticksOwed));
    _ticksOwed -= ticks;
    return ticks;
}

} // namespace vt
