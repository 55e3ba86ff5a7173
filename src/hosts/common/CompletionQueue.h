#pragma once

#include <functional>
#include <vector>

namespace vt {

/// Callbacks that wait for the next tick, so that none is called from inside the call that caused it.
class CompletionQueue {
public:
    void push(std::function<void()> call) { _waiting.push_back(std::move(call)); }

    /// What a callback pushes waits for the next delivery.
    void deliver();

    void clear() { _waiting.clear(); }

private:
    std::vector<std::function<void()>> _waiting;
};

} // namespace vt
