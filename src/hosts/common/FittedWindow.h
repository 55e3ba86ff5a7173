#pragma once

#include "hosts/common/InputQueue.h"
#include "hosts/common/Screens.h"
#include "platform/host/IWindow.h"

namespace vt {

/// What the desktop's window and the page's canvas share: a stage scaled to fit, and input brought to its coordinates.
class FittedWindow : public IWindow {
public:
    int stageWidth() const override { return _stage.width; }
    int stageHeight() const override { return _stage.height; }
    Rect viewport() const override { return fitStage(_stage, surfaceSize()); }
    std::vector<Input> takeInput() override { return _input.take(); }

    /// Tells the game when this changes anything.
    void setActive(bool isActive);

protected:
    /// In the touch edition the mouse acts as a finger.
    FittedWindow(ScreenSize stage, bool isTouchScreen);

    /// In real pixels.
    virtual ScreenSize surfaceSize() const = 0;

    void pushKey(Key key, bool isDown);
    /// The place is given in fractions of the window's width and height.
    void pushPointer(PointerInput::Phase phase, Point place, bool isFinger);
    void letGo() { _input.letGo(); }

private:
    ScreenSize _stage;
    bool _isTouchScreen;
    bool _isActive = true;
    InputQueue _input;
};

} // namespace vt
