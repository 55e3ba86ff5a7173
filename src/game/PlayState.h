#pragma once

#include <algorithm>

namespace vt {

/// Whether the loaded stage is being played. Pauses overlap (the pause menu may open while a catch is being punished),
/// so they are counted, and play goes on only when the last has ended.
class PlayState {
public:
    void start() { _hasStarted = true; }
    void beginPause() { ++_pauses; }
    void endPause() { _pauses = std::max(0, _pauses - 1); }
    /// For good: only the next load, with a new state, plays again.
    void complete() { _isComplete = true; }

    bool isPaused() const { return _pauses > 0; }
    bool isComplete() const { return _isComplete; }
    bool isRunning() const { return _hasStarted && !isPaused() && !_isComplete; }

private:
    bool _hasStarted = false;
    bool _isComplete = false;
    int _pauses = 0;
};

} // namespace vt
