#pragma once

#include <compare>

namespace vt {

/// A moment on the local calendar. Months and days count from 1.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// The members stand in order of weight, so this orders moments in time.
    // The checker takes the literal 0 of a defaulted comparison for a null pointer.
    friend auto operator<=>(const DateTime&, const DateTime&) = default; // NOLINT(modernize-use-nullptr)
};

/// The one source of time.
class IClock {
public:
    virtual ~IClock() = default;

    /// Milliseconds since some fixed moment; never goes back. For durations.
    virtual double milliseconds() const = 0;

    /// For dates and the time of day.
    virtual DateTime localTime() const = 0;
};

} // namespace vt
