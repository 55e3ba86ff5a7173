#pragma once

#include "game/input/InputManager.h"
#include "game/input/Joystick.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"

namespace vt {

/// A joystick that is set down wherever a touch begins. A touch that hardly moves is a tap, which is the action.
class TouchInputManager : public InputManager {
public:
    TouchInputManager(Scene& scene, double appScale);

    void pause() override;
    void unpause() override;

private:
    void handleTouch(const TouchEvent& touch);
    void beginJoystick(Point position);
    void steer(Point offset);
    void endJoystick();

    Scene& _scene;
    Joystick _joystick;
    std::shared_ptr<Image> _guide;
    std::shared_ptr<Image> _spot;
    /// Where the touch began, while the joystick is active.
    std::optional<Point> _touchDown;
    int _moveCount = 0;
    Subscription _listener;
};

} // namespace vt
