#pragma once

#include "platform/host/IWindow.h"
#include "support/OffscreenSurface.h"

#include <utility>

namespace vt::test {

/// A window without a screen, whose input the test writes.
class HeadlessWindow : public IWindow {
public:
    int stageWidth() const override { return _width; }
    int stageHeight() const override { return _height; }
    Rect viewport() const override { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }
    IRenderer* renderer() override { return _surface ? &_surface->renderer() : nullptr; }
    std::vector<Input> takeInput() override { return std::exchange(_input, {}); }
    void setCursor(Cursor cursor) override { _cursor = cursor; }

    /// Before the stage is made.
    void setSize(int width, int height);

    /// From now on the window has the real renderer.
    void enableDrawing();

    /// The next tick takes it.
    void push(const Input& input) { _input.push_back(input); }

    Cursor cursor() const { return _cursor; }

    /// Turns the device; false when the application refused.
    bool turn(Orientation after);

private:
    int _width = 960;
    int _height = 550;
    std::vector<Input> _input;
    Cursor _cursor = Cursor::Arrow;
    std::unique_ptr<OffscreenSurface> _surface;
};

} // namespace vt::test
