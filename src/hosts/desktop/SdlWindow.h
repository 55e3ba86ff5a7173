#pragma once

#include "hosts/common/FittedWindow.h"
#include "hosts/desktop/SdlSubsystem.h"
#include "platform/render/GlRenderer.h"

namespace vt {

/// A resizable window with an OpenGL ES 3 context.
class SdlWindow : public FittedWindow {
public:
    /// Throws std::runtime_error without a display or without OpenGL.
    SdlWindow(ScreenSize stage, bool isTouchScreen);

    IRenderer* renderer() override;
    void setCursor(Cursor cursor) override;

    /// Takes the bytes of a PNG file; a damaged one leaves the system's icon.
    void setIcon(std::string_view png);

    /// Collects what has happened. False once the player has closed the window.
    bool pumpEvents();

    /// Tells the game of a change of focus.
    void deliver() { setActive(_hasFocus); }

    /// Shows what was drawn.
    void present();

private:
    ScreenSize surfaceSize() const override;

    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouse(PointerInput::Phase phase, int x, int y, Uint32 device);
    void handleWindow(const SDL_WindowEvent& event);

    SdlSubsystem _video{SDL_INIT_VIDEO};
    SdlHandle<SDL_Window> _window;
    SdlHandle<void> _context;
    SdlHandle<SDL_Cursor> _hand;
    std::unique_ptr<GlRenderer> _renderer;
    bool _hasFocus = true;
};

} // namespace vt
