#pragma once

#include "platform/base/Clock.h"

namespace vt::test {

/// Time that passes only when it is told to. The calendar moves along with it.
class VirtualClock : public IClock {
public:
    VirtualClock();

    double milliseconds() const override { return _milliseconds; }
    DateTime localTime() const override;

    void advance(double milliseconds) { _milliseconds += milliseconds; }
    /// Back to millisecond 0, as for a program that starts anew; the calendar goes on.
    void restartFromZero()
    {
        _calendarOrigin += _milliseconds;
        _milliseconds = 0;
    }
    void setLocalTime(const DateTime& time);

private:
    double _milliseconds = 0;
    /// What the calendar showed at millisecond 0, in milliseconds since 1970.
    double _calendarOrigin = 0;
};

} // namespace vt::test
