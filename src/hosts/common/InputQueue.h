#pragma once

#include "platform/host/Input.h"

#include <optional>
#include <vector>

namespace vt {

/// A window's input between two ticks. It knows what is held, so that every release has had its press.
class InputQueue {
public:
    void push(const KeyInput& input);
    void push(const PointerInput& input);

    /// Releases the held keys and the pointer, whose real releases will go to another window.
    void letGo();

    /// The game polls the keys once a tick, so a key's release waits for the tick after its press.
    std::vector<Input> take();

private:
    std::vector<Input> _waiting;
    std::vector<Key> _heldKeys;
    std::optional<PointerInput> _heldPointer;
};

} // namespace vt
