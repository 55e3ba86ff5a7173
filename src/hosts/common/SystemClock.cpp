/*
 * Intervals come from the steady clock, which never runs backwards, and dates from the system
 * clock, which can be set. The two have different starting points, so their values must not be
 * mixed.
 */
#include "hosts/common/SystemClock.h"

#include <chrono>
#include <ctime>

namespace vt {

double SystemClock::milliseconds() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::localTime() const
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    // A count of 1500 splits into second 1 and millisecond 500.
    const auto seconds = static_cast<std::time_t>(now / 1000);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return dateTimeOf(parts, static_cast<int>(now % 1000));
}

DateTime dateTimeOf(const std::tm& parts, int millisecond)
{
    // std::tm counts years from 1900 and months from 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     millisecond};
}

} // namespace vt
