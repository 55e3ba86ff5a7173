/*
 * Measures play time as the distance between two millisecond stamps; pauses and penalties shift
 * the start stamp, so no separate totals are kept.
 */
#include "game/StageClock.h"

#include "platform/Runtime.h"
#include "platform/base/Numbers.h"

namespace vt {

namespace {

constexpr double MILLISECONDS_A_SECOND = 1000;

} // namespace

void StageClock::start()
{
    _startStamp = _lastStamp = Runtime::current().now();
    _pauseStamp.reset();
}

void StageClock::stop()
{
    // A second stop keeps the first stamp, or the time between the two would count as played.
    if (!_pauseStamp)
        _pauseStamp = Runtime::current().now();
}

void StageClock::resume()
{
    if (!_pauseStamp)
        return;
    // Moved as well, so the next beginFrame() does not count the pause.
    _lastStamp = Runtime::current().now();
    // Started at 1000, stopped at 5000 and resumed at 8000, the start becomes 4000 and the elapsed
    // time is still 4 seconds.
    _startStamp += _lastStamp - *_pauseStamp;
    _pauseStamp.reset();
}

void StageClock::addPenalty(int seconds)
{
    _startStamp -= seconds * MILLISECONDS_A_SECOND;
}

double StageClock::beginFrame()
{
    const double previous = std::exchange(_lastStamp, Runtime::current().now());
    return (_lastStamp - previous) / MILLISECONDS_A_SECOND;
}

int StageClock::elapsedSeconds() const
{
    return truncate((_lastStamp - _startStamp) / MILLISECONDS_A_SECOND);
}

} // namespace vt
