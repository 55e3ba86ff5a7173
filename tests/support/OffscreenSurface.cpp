/*
 * Makes an OpenGL ES 3 context on a small offscreen buffer and builds the real renderer on it. The
 * display handle's deleter also takes down the surface and context, which it finds by asking what
 * is current, so one thread should have one such surface at a time. The two functions at the top
 * set up the leak checker, which looks them up by name.
 */
#include "support/OffscreenSurface.h"

#include "platform/render/GlRenderer.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <sanitizer/lsan_interface.h>

#include <array>
#include <stdexcept>

// The software driver keeps some memory for the life of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

namespace vt::test {

namespace {

std::shared_ptr<void> openDisplay()
{
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr))
        throw std::runtime_error("EGL has no surfaceless display");
    // Never terminated: that would unload the driver, and the leak report could no longer tell its memory from ours.
    return {display, [](EGLDisplay opened) {
                // Both must be asked for before the context is released, since afterwards nothing
                // is current and there would be no handles left to destroy.
                EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
                EGLContext context = eglGetCurrentContext();
                eglMakeCurrent(opened, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
                eglDestroySurface(opened, surface);
                eglDestroyContext(opened, context);
            }};
}

} // namespace

OffscreenSurface::OffscreenSurface(int width, int height)
    : _display(openDisplay())
{
    // clang-format off
    const std::array wanted{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const std::array version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

    EGLDisplay display = _display.get();
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, wanted.data(), &config, 1, &count);
    EGLSurface surface = eglCreatePbufferSurface(display, config, size.data());
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, surface, surface, context))
        throw std::runtime_error("EGL offers no OpenGL ES 3 context");
    // The renderer comes last, when a context is current. Members are destroyed in reverse order,
    // so it also goes before the display's deleter removes that context.
    _renderer = std::make_unique<GlRenderer>();
}

// Defined here because the header only declares IRenderer, and deleting it needs the full type.
OffscreenSurface::~OffscreenSurface() = default;

} // namespace vt::test
