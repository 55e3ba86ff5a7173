#pragma once

#include "support/HeadlessHost.h"
#include "walkthroughs/autopilot/FloorGrid.h"

namespace vt::test {

/// The autopilot's only way to act: the arrow keys and the space bar, or in the phone edition a thumb on the glass.
class Hands {
public:
    explicit Hands(HeadlessHost& host);

    /// Each of the direction's parts is -1, 0 or 1. It holds until the next call.
    void steer(Cell direction);

    /// The action must stay down for a frame.
    void pressAction();
    void releaseAction();

    /// Gets all input as it is given.
    std::function<void(const Input&)> onInput = [](const Input&) {};

private:
    bool usesTouch() const { return _host.info().edition == Edition::Phone; }
    void steerAxis(int from, int to, Key negative, Key positive);
    void steerByTouch(Cell direction);
    void touch(PointerInput::Phase phase, Cell direction);
    Point thumbAt(Cell direction) const;
    void give(const Input& input);

    HeadlessHost& _host;
    Cell _direction;
};

} // namespace vt::test
