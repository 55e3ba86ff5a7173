/*
 * Ties SDL's subsystems and the objects SDL makes to C++ lifetimes. A failed start is recorded
 * instead of thrown, so the owner has to ask isRunning().
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace vt {

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag)
        : _flag(flag)
        , _isRunning(SDL_InitSubSystem(flag) == 0)
    {
    }

    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    ~SdlSubsystem()
    {
        if (_isRunning)
            SDL_QuitSubSystem(_flag);
        // With no subsystem left, the last holder shuts down SDL itself.
        if (SDL_WasInit(0) == 0)
            SDL_Quit();
    }

    bool isRunning() const { return _isRunning; }

private:
    Uint32 _flag;
    bool _isRunning;
};

/// Owns something that SDL made.
template <class T>
using SdlHandle = std::unique_ptr<T, void (*)(T*)>;

} // namespace vt
