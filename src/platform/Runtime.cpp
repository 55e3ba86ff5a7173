/*
 * Carries one run from start to end: the constructor makes it the thread's current runtime, update
 * plays one tick, draw shows the stage, and the destructor takes everything apart in a fixed
 * order. Objects reach the run through current.
 */
#include "platform/Runtime.h"

#include "platform/display/Stage.h"
#include "platform/host/IWindow.h"
#include "platform/render/IRenderer.h"
#include "platform/tween/TweenClock.h"

#include <atomic>
#include <stdexcept>

namespace vt {

namespace {

thread_local Runtime* currentRuntime = nullptr;
// Shared by all threads and counted from 1, because serial 0 marks a run being taken apart.
std::atomic<std::uint64_t> runs = 0;

} // namespace

Runtime::Runtime(IHost& host)
    : _serial(++runs)
    , _host(host)
    , _random(host.info().randomSeed)
    , _now(host.clock().milliseconds())
{
    // Throwing here leaves the running runtime current, since the destructor does not run for an
    // object whose constructor failed.
    if (currentRuntime)
        throw std::logic_error("a runtime is running already");
    currentRuntime = this;
}

Runtime::~Runtime()
{
    // What the kinds of shared objects noted of this run no longer holds.
    _serial = 0;
    _host.abandonRequests();
    _posted.clear();
    _retired.clear();

    // Newest first, and each off the list before it dies, so that the list is whole whenever a destructor runs.
    while (!_shared.empty()) {
        const auto last = std::move(_shared.back().second);
        _shared.pop_back();
    }
    // Destructors of shared objects may have retired more objects, which must go while current
    // still works.
    _retired.clear();
    currentRuntime = nullptr;
}

Runtime& Runtime::current()
{
    if (!currentRuntime)
        throw std::logic_error("no runtime is running");
    return *currentRuntime;
}

void* Runtime::findShared(TypeKey type) const
{
    for (const auto& [kind, object] : _shared) {
        if (kind == type)
            return object.get();
    }
    return nullptr;
}

void Runtime::post(std::function<void()> call)
{
    _posted.push_back(std::move(call));
}

void Runtime::retire(std::shared_ptr<Object> object)
{
    _retired.push_back(std::move(object));
}

void Runtime::update()
{
    _now = _host.clock().milliseconds();
    ++_frameCount;
    // Taken out before anything else runs, so a call posted during this tick waits for the next
    // and cannot disturb the loop below.
    const auto posted = std::exchange(_posted, {});

    Stage& stage = Stage::instance();
    stage.fetchDrawnNodes();
    stage.processInput();
    _host.deliverCompletions();
    for (const auto& call : posted)
        call();
    shared<TweenClock>().advance();
    _frameEvent.emit();

    // A dying object may retire others. Each round empties a list that is already detached, and
    // the rounds go on until no more arrive.
    while (!_retired.empty())
        std::exchange(_retired, {}).clear();
}

void Runtime::draw()
{
    IWindow& window = _host.window();
    if (IRenderer* renderer = window.renderer())
        renderer->drawFrame(Stage::instance().flatten(), window.viewport());
}

} // namespace vt
