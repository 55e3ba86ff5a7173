/*
 * Opens the game's window with its OpenGL ES context and translates SDL events into the game's
 * keys and pointer phases. The constructor builds display, window, context and renderer in that
 * order, each needing the one before. After that pumpEvents() takes in input, and present() shows
 * the frame drawn through renderer(). Focus changes are only noted while pumping and passed on by
 * deliver().
 */
#include "hosts/desktop/SdlWindow.h"

#include "platform/base/DataError.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vt {

namespace {

using Phase = PointerInput::Phase;

constexpr ScreenSize SMALLEST_WINDOW{320, 180};

[[noreturn]] void failWithSdlReason(const std::string& problem)
{
    throw std::runtime_error(problem + " (" + SDL_GetError() + ')');
}

/// The stage's own size, or as much of it as the desktop has room for.
ScreenSize openingSize(ScreenSize stage)
{
    // If SDL cannot tell the usable area, the stage's size is used unchanged.
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || (stage.width <= room.w && stage.height <= room.h))
        return stage;
    const Rect fitted = fitStage(stage, {room.w, room.h});
    return {truncate(fitted.width), truncate(fitted.height)};
}

SDL_Window* openWindow(const SdlSubsystem& video, ScreenSize stage)
{
    if (!video.isRunning())
        failWithSdlReason("there is no display");

    // These attributes take effect when a window is created, so they have to be set before
    // SDL_CreateWindow().
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The click that brings the window to the front also reaches the game instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const ScreenSize size = openingSize(stage);
    // High-DPI drawing means that the surface can have more pixels than the window has units.
    // surfaceSize() and handleMouse() therefore measure differently.
    return SDL_CreateWindow("Vostrand", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

// A failure passes down the chain: without a window there is no context, and without a context no
// cursor. One check of _context thus covers both, and the empty handles free nothing.
SdlWindow::SdlWindow(ScreenSize stage, bool isTouchScreen)
    : FittedWindow(stage, isTouchScreen)
    , _window(openWindow(_video, stage), SDL_DestroyWindow)
    , _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext)
    , _hand(_context ? SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND) : nullptr, SDL_FreeCursor)
{
    if (!_context)
        failWithSdlReason("OpenGL ES 3.0 is needed, and this display does not offer it");

    // Buffer swaps wait for the display's refresh, where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    // The renderer comes after SDL_GL_CreateContext(), which has also made the context current on
    // this thread.
    _renderer = std::make_unique<GlRenderer>();
    SDL_SetWindowMinimumSize(_window.get(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    // Or an input method would take the space bar and the arrows for itself.
    SDL_StopTextInput();
}

IRenderer* SdlWindow::renderer()
{
    // The window can be resized at any time, so the height is renewed whenever the renderer is
    // asked for.
    _renderer->setSurfaceHeight(surfaceSize().height);
    return _renderer.get();
}

ScreenSize SdlWindow::surfaceSize() const
{
    ScreenSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

void SdlWindow::setCursor(Cursor cursor)
{
    // The default cursor belongs to SDL and is not freed here. Comparing first spares a call when
    // nothing changes.
    SDL_Cursor* wanted = cursor == Cursor::Hand ? _hand.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor())
        SDL_SetCursor(wanted);
}

void SdlWindow::setIcon(std::string_view png)
{
    try {
        const BitmapPtr icon = Bitmap::decode(png);
        // The surface borrows these pixels without copying them, so the vector is declared first
        // and outlives it.
        std::vector<Pixel> pixels = icon->pixels();
        const SdlHandle<SDL_Surface> surface(
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon->columns(), icon->rows(), 32,
                                               icon->columns() * static_cast<int>(sizeof(Pixel)),
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        SDL_SetWindowIcon(_window.get(), surface.get());
    } catch (const DataError&) {
        return;
    }
}

void SdlWindow::present()
{
    SDL_GL_SwapWindow(_window.get());
}

bool SdlWindow::pumpEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        // Closing stops at once, leaving later events in the queue.
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_MOUSEMOTION: handleMouse(Phase::Move, event.motion.x, event.motion.y, event.motion.which); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Buttons other than the left one are ignored.
            if (const auto& button = event.button; button.button == SDL_BUTTON_LEFT)
                handleMouse(button.state == SDL_PRESSED ? Phase::Down : Phase::Up, button.x, button.y, button.which);
            break;
        default: break;
        }
    }
    return true;
}

void SdlWindow::handleKey(const SDL_KeyboardEvent& event)
{
    // Repeats from a held key are not filtered out; they are pushed as further presses.
    const bool isDown = event.state == SDL_PRESSED;
    switch (event.keysym.sym) {
    case SDLK_SPACE: return pushKey(Key::Space, isDown);
    case SDLK_LEFT: return pushKey(Key::Left, isDown);
    case SDLK_UP: return pushKey(Key::Up, isDown);
    case SDLK_RIGHT: return pushKey(Key::Right, isDown);
    case SDLK_DOWN: return pushKey(Key::Down, isDown);
    default: return;
    }
}

void SdlWindow::handleMouse(Phase phase, int x, int y, Uint32 device)
{
    ScreenSize size;
    // SDL gives mouse positions in window units, so they are divided by the window's size, not the
    // surface's. In a window 1280 wide, x = 320 becomes 0.25. The lower bound of 1 avoids dividing
    // by zero.
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    pushPointer(phase, {1.0 * x / std::max(size.width, 1), 1.0 * y / std::max(size.height, 1)},
                device == SDL_TOUCH_MOUSEID);
}

void SdlWindow::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: _hasFocus = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _hasFocus = false;
        letGo();
        break;
    // Leaving has no position of its own, so a point just outside the top left corner stands for
    // it. Device 0 marks it as a mouse, not a touch.
    case SDL_WINDOWEVENT_LEAVE: handleMouse(Phase::Leave, -1, -1, 0); break;
    default: break;
    }
}

} // namespace vt
