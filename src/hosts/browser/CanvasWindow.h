#pragma once

#include "hosts/browser/ScriptValue.h"
#include "hosts/common/FittedWindow.h"
#include "hosts/common/NewsGate.h"
#include "platform/render/GlRenderer.h"

namespace vt {

/// The page's canvas, with a WebGL 2 context.
class CanvasWindow : public FittedWindow {
public:
    /// Throws std::runtime_error without WebGL 2. Input is fetched from the page only while the gate is open.
    CanvasWindow(ScriptValue bridge, bool isTouchScreen, const NewsGate& news);

    IRenderer* renderer() override;
    std::vector<Input> takeInput() override;
    void setCursor(Cursor cursor) override;

    /// The canvas's size in real pixels, which the page passes with each frame: asking the page costs more.
    void setSurfaceSize(ScreenSize size) { _surface = size; }

    /// Asks the game about a turn of the device. A page cannot refuse one, so it turns the canvas back instead.
    void deliver();

private:
    ScreenSize surfaceSize() const override;

    ScriptValue _bridge;
    const NewsGate& _news;
    ScreenSize _surface;
    std::unique_ptr<GlRenderer> _renderer;
};

} // namespace vt
