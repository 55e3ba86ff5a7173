#pragma once

#include "platform/base/Clock.h"

#include <ctime>

namespace vt {

/// The machine's own time.
class SystemClock : public IClock {
public:
    double milliseconds() const override;
    DateTime localTime() const override;
};

DateTime dateTimeOf(const std::tm& parts, int millisecond);

} // namespace vt
