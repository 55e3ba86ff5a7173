#pragma once

#include "hosts/common/FramePacer.h"
#include "platform/Runtime.h"

namespace vt {

/// A runtime and its pace: the part of the main loop that is the same on every system.
class GameLoop {
public:
    GameLoop(IHost& host, const std::function<void()>& start);

    /// Runs the ticks that are due and then draws. False when none was, so that the last picture stands.
    bool refresh(double nowMilliseconds);

private:
    Runtime _runtime;
    FramePacer _pacer;
};

} // namespace vt
