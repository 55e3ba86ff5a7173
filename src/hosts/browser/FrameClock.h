#pragma once

#include "hosts/common/SystemClock.h"

namespace vt {

/// The page's time: that of the frame that the page is drawing, which it passes in. Asking the browser instead would
/// cost a call into the page at every tick, and all of a frame should agree on its time anyway.
class FrameClock : public IClock {
public:
    /// Until the first frame, the browser's clock as it reads now.
    FrameClock();

    double milliseconds() const override { return _now; }
    DateTime localTime() const override { return _system.localTime(); }

    /// A frame's time is when the frame began, which may come a little before a moment at which the clock was read,
    /// so the clock holds still rather than go back.
    void setFrameTime(double milliseconds);

private:
    SystemClock _system;
    double _now;
};

} // namespace vt
