#pragma once

#include "game/input/InputManager.h"
#include "platform/scene/Scene.h"

#include <set>

namespace vt {

/// The arrow keys and the space bar. On each axis the key pressed last wins.
class KeyboardInputManager : public InputManager {
public:
    explicit KeyboardInputManager(Scene& scene);

    void pause() override;
    void unpause() override;

private:
    void press(Key key);
    void letGo(Key key);

    Scene& _scene;
    std::set<Key> _held;
    Subscriptions _listeners;
};

} // namespace vt
