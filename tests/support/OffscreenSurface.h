#pragma once

#include <memory>

namespace vt {
class IRenderer;
}

namespace vt::test {

/// The real renderer on an OpenGL ES context that needs no display.
class OffscreenSurface {
public:
    /// Throws std::runtime_error where EGL offers no such context.
    OffscreenSurface(int width, int height);
    ~OffscreenSurface();

    IRenderer& renderer() { return *_renderer; }

private:
    std::shared_ptr<void> _display;
    std::unique_ptr<IRenderer> _renderer;
};

} // namespace vt::test
