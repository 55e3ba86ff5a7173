/*
 * Sets up WebGL 2 on the page's canvas and brings the page's input and device turns to the game.
 * Input queued by the bridge is translated item by item into the base class's queue, from which
 * the tick takes it. The surface size is a stored copy, which the renderer and the base class's
 * scaling both use.
 */
#include "hosts/browser/CanvasWindow.h"

#include <emscripten/html5.h>

#include <stdexcept>

namespace vt {

namespace {

ScreenSize sizeOf(const ScriptValue& size)
{
    return {size["width"].as<int>(), size["height"].as<int>()};
}

PointerInput::Phase phaseNamed(const std::string& name)
{
    using Phase = PointerInput::Phase;
    if (name == "down")
        return Phase::Down;
    if (name == "up")
        return Phase::Up;
    // Any other name counts as Leave, so a new kind of input needs its own case here or in
    // takeInput().
    return name == "move" ? Phase::Move : Phase::Leave;
}

void makeContextCurrent()
{
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.antialias = EM_FALSE;
    // The renderer needs WebGL 2 alone. By default every extension that the browser offers is turned on, some thirty
    // in Chromium, and with them each frame costs its main thread more.
    attributes.enableExtensionsByDefault = EM_FALSE;
    const auto context = emscripten_webgl_create_context("#stage", &attributes);
    // A handle of zero or less means that no context was created.
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
        throw std::runtime_error("WebGL 2 could not be started");
}

} // namespace

// The base class is initialized first and reads the parameter while it is still whole. After the
// move only _bridge may be used, as _surface does.
CanvasWindow::CanvasWindow(ScriptValue bridge, bool isTouchScreen, const NewsGate& news)
    : FittedWindow(isTouchScreen ? phoneScreenFor(sizeOf(bridge["deviceSize"])) : WEB_PAGE_SCREEN, isTouchScreen)
    , _bridge(std::move(bridge))
    , _news(news)
    , _surface(sizeOf(_bridge["canvas"]))
{
    // The renderer is made only once a context is current, since GL calls act on the current one.
    makeContextCurrent();
    _renderer = std::make_unique<GlRenderer>();
}

IRenderer* CanvasWindow::renderer()
{
    // The canvas may have been resized since the last frame, so the height is passed on at each
    // request.
    _renderer->setSurfaceHeight(_surface.height);
    return _renderer.get();
}

ScreenSize CanvasWindow::surfaceSize() const
{
    return _surface;
}

std::vector<Input> CanvasWindow::takeInput()
{
    // What the queue holds back from the last tick is given even when the page has nothing new.
    if (!_news.isOpen())
        return FittedWindow::takeInput();

    // Items are pushed in the order of the page's array, so a press stays ahead of its release.
    // Pointer places arrive as fractions of the canvas, which pushPointer() converts to stage
    // coordinates.
    forEachIn(_bridge.call<ScriptValue>("takeInput"), [this](const ScriptValue& input) {
        const auto kind = input["kind"].as<std::string>();
        if (kind == "key")
            pushKey(static_cast<Key>(input["code"].as<int>()), input["isDown"].as<bool>());
        else if (kind == "cancel")
            letGo();
        else
            pushPointer(phaseNamed(kind), {input["x"].as<double>(), input["y"].as<double>()},
                        input["isFinger"].as<bool>());
    });
    return FittedWindow::takeInput();
}

void CanvasWindow::setCursor(Cursor cursor)
{
    _bridge.call<void>("showHand", cursor == Cursor::Hand);
}

void CanvasWindow::deliver()
{
    // The bridge reports whether there is a turn to handle; without one the game is not asked.
    if (!_bridge.call<bool>("takeTurn"))
        return;
    OrientationChange change{_bridge["isUpright"].as<bool>() ? Orientation::Upright : Orientation::RotatedLeft};
    orientationChanging.emit(change);
    // Listeners may set isCancelled during emit(), so the answer is read only afterwards. It is
    // sent in both cases, which lets an accepted turn end an earlier refusal.
    _bridge.call<void>("staySideways", change.isCancelled);
}

} // namespace vt
