#pragma once

#include "platform/base/Object.h"
#include "platform/base/Random.h"
#include "platform/base/Signal.h"
#include "platform/base/TypeKey.h"
#include "platform/host/IHost.h"

#include <cstdint>

namespace vt {

/// One run of a program on a host. It owns everything that would otherwise be global, so that a test can make one,
/// play, and destroy it without leaving a trace. A thread has at most one at a time.
class Runtime {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    /// The host must outlive the runtime.
    explicit Runtime(IHost& host);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();

    /// This run's one T, made on first use: the place for class-wide state. Destructors must not ask for it, since
    /// they also run while the runtime is being taken apart.
    template <class T>
    static T& shared()
    {
        Runtime& runtime = current();
        // Every frame asks for some of these many times, so each kind keeps where it found its one in this run.
        thread_local struct {
            std::uint64_t run = 0;
            T* object = nullptr;
        } found;
        const bool isRunning = runtime._serial != 0;
        if (isRunning && found.run == runtime._serial)
            return *found.object;

        auto* object = static_cast<T*>(runtime.findShared(typeKey<T>()));
        if (!object) {
            std::shared_ptr<T> made;
            if constexpr (std::is_base_of_v<Object, T>)
                made = make<T>();
            else
                made = std::make_shared<T>();
            runtime._shared.emplace_back(typeKey<T>(), made);
            object = made.get();
        }
        if (isRunning)
            found = {runtime._serial, object};
        return *object;
    }

    IHost& host() { return _host; }
    Random& random() { return _random; }

    /// Milliseconds on the monotonic clock. It stands still during a tick, so that all of a frame agrees on the time.
    double now() const { return _now; }

    /// How many ticks have begun.
    std::uint64_t frameCount() const { return _frameCount; }

    /// How many ticks a second the host is to run.
    int frameRate() const { return _frameRate; }
    void setFrameRate(int frameRate) { _frameRate = frameRate; }

    /// Emitted once a tick, after the tweens and before drawing.
    Signal<>& frameEvent() { return _frameEvent; }

    /// Runs the call in the next tick, after the host's completions.
    void post(std::function<void()> call);

    /// Keeps an object that has just lost its owner until the tick ends, since one of its own functions may be running.
    void retire(std::shared_ptr<Object> object);

    /// Input, finished requests and sounds, tweens, frame events. A host draws after it.
    void update();

    /// Draws the stage, if the window has a renderer.
    void draw();

private:
    void* findShared(TypeKey type) const;

    /// Tells this run from every other; none while it is being taken apart.
    std::uint64_t _serial;
    IHost& _host;
    Random _random;
    double _now;
    std::uint64_t _frameCount = 0;
    int _frameRate = DEFAULT_FRAME_RATE;
    Signal<> _frameEvent;
    std::vector<std::function<void()>> _posted;
    std::vector<std::shared_ptr<Object>> _retired;
    std::vector<std::pair<TypeKey, std::shared_ptr<void>>> _shared;
};

} // namespace vt
