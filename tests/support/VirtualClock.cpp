/*
 * Keeps the calendar as an origin plus the milliseconds passed, and converts both ways as if local
 * time were UTC, so the machine's time zone has no influence.
 */
#include "support/VirtualClock.h"

#include "hosts/common/SystemClock.h"

#include <cmath>
#include <ctime>

namespace vt::test {

VirtualClock::VirtualClock()
{
    setLocalTime({2024, 5, 17, 12});
}

DateTime VirtualClock::localTime() const
{
    // Rounded before it is split, so that 1999.6 ms becomes second 2 and not 1 s with 1000 ms.
    const auto now = std::llround(_calendarOrigin + _milliseconds);
    const std::time_t seconds = now / 1000;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return dateTimeOf(parts, static_cast<int>(now % 1000));
}

void VirtualClock::setLocalTime(const DateTime& time)
{
    std::tm parts{.tm_sec = time.second,
                  .tm_min = time.minute,
                  .tm_hour = time.hour,
                  .tm_mday = time.day,
                  .tm_mon = time.month - 1,
                  .tm_year = time.year - 1900};
    // The time already passed is taken off, because localTime() adds it again.
    _calendarOrigin = static_cast<double>(timegm(&parts)) * 1000 + time.millisecond - _milliseconds;
}

} // namespace vt::test
