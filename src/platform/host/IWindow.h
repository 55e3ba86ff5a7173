#pragma once

#include "platform/base/Signal.h"
#include "platform/host/Input.h"

#include <vector>

namespace vt {

class IRenderer;

enum class Cursor { Arrow, Hand };
enum class Orientation { Upright, UpsideDown, RotatedLeft, RotatedRight };

/// A turn of the device that is about to happen, unless a listener cancels it.
struct OrientationChange {
    Orientation after;
    bool isCancelled = false;
};

/// Where the stage is shown. The stage keeps one logical size, which the window scales to fit.
class IWindow {
public:
    virtual ~IWindow() = default;

    virtual int stageWidth() const = 0;
    virtual int stageHeight() const = 0;

    /// Where the stage lies in the window, in real pixels from the top-left corner.
    virtual Rect viewport() const = 0;

    /// None where nothing is drawn; layout, hit tests and text metrics work all the same.
    virtual IRenderer* renderer() = 0;

    /// The input since the last call, oldest first. Losing the focus lets go of every key and of the pointer.
    virtual std::vector<Input> takeInput() = 0;

    virtual void setCursor(Cursor cursor) = 0;

    /// These three are emitted from IHost::deliverCompletions(), or at once where ticks stop in the background.
    Signal<> activated;
    Signal<> deactivated;
    Signal<OrientationChange&> orientationChanging;
};

} // namespace vt
