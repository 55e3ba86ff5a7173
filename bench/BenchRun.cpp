/*
 * Drives the whole application for a benchmark, from start-up to a loaded stage. Waiting goes
 * through two loops: advanceUntil moves the host's virtual clock one frame a tick, and
 * runInRealTimeUntil lets the real clock decide how many ticks are due. The application answers
 * through notifications, which startApplicationUntilTitle begins to record in _heard; showStage
 * empties that list and awaitStage waits on it. So a caller starts the application first, then
 * shows a stage, then awaits it.
 */
#include "bench/BenchRun.h"

#include "app/Launcher.h"
#include "core/Notifications.h"
#include "core/Views.h"
#include "core/model/StageId.h"
#include "core/proxies/SpritesheetProxy.h"
#include "core/proxies/StagesProxy.h"
#include "platform/base/Strings.h"
#include "platform/mvc/Facade.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace vt::bench {

namespace {

/// The game server knows the player, who has unlocked nothing yet.
constexpr const char* UNLOCKED_PATH = "/api/unlocked/";

/// Longer than any screen takes to leave.
constexpr double LEVEL_SELECT_ENTRY_SECONDS = 2.5;

double realMilliseconds()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

Facade& facade()
{
    return Facade::instance();
}

} // namespace

BenchRun::BenchRun(const Screen& screen)
{
    _host.setEdition(screen.edition);
    _host.window().setSize(screen.width, screen.height);
    _host.window().enableDrawing();
    _host.http().serve(UNLOCKED_PATH, R"({"Success": true, "Level": 0})");
    // Made last, from a host whose edition, window and server answer are already in place.
    _runtime.emplace(_host);
}

BenchRun::~BenchRun()
{
    // The reset below runs before the members' own destructors, so without this the subscriptions
    // would outlive the runtime.
    _listening.clear();
    _runtime.reset();
}

void BenchRun::tick(bool draw)
{
    _host.clock().advance(1000.0 / _runtime->frameRate());
    _runtime->update();
    if (draw)
        present();
}

void BenchRun::present()
{
    _runtime->draw();
    // A window hands the frame over when it shows it; without that the driver would gather frame after frame.
    glFlush();
}

void BenchRun::advance(double seconds, bool draw)
{
    static_cast<void>(advanceUntil([] { return false; }, seconds, draw));
}

bool BenchRun::advanceUntil(const std::function<bool()>& condition, double maxSeconds, bool draw)
{
    // The steps are fractions of a millisecond whose sum may fall a hair short of the end. The
    // slack of a thousandth keeps that from costing an extra tick: two seconds at 60 frames a
    // second are 120 ticks, not 121.
    const double end = _host.clock().milliseconds() + maxSeconds * 1000 - 1e-3;
    while (!condition()) {
        if (_host.clock().milliseconds() >= end)
            return false;
        tick(draw);
    }
    return true;
}

bool BenchRun::runInRealTimeUntil(const std::function<bool()>& condition, double maxSeconds)
{
    const double start = realMilliseconds();
    double last = start;
    while (!condition()) {
        const double now = realMilliseconds();
        if (now - start > maxSeconds * 1000)
            return false;
        const int ticks = _pacer.ticksDue(now, _runtime->frameRate());
        // With no tick due, last stays as it is, so the time slept through is still added to the
        // clock before the next tick.
        if (ticks == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        // The virtual clock follows the real one, so the game sees the time that a window would give it.
        _host.clock().advance(now - last);
        last = now;
        // When several ticks are due they all run at the same clock time and share one drawn
        // frame.
        for (int tick = 0; tick < ticks; ++tick)
            _runtime->update();
        present();
    }
    return true;
}

void BenchRun::startApplication()
{
    startApplicationUntilTitle();
    const auto sheetsAreReady = [] {
        const auto* sheets = facade().retrieveProxy<SpritesheetProxy>();
        return sheets && sheets->isDataReady();
    };
    if (!advanceUntil(sheetsAreReady))
        throw std::runtime_error("the sprite sheets never settled");

    auto* stages = facade().retrieveProxy<StagesProxy>();
    // One low bit for each stage: a count of 3 would give binary 111.
    stages->unlockStages((1U << StageId::STAGE_COUNT) - 1);
    // The title screen takes its time to come in.
    advance(2);
}

void BenchRun::startApplicationUntilTitle()
{
    std::optional<bool> startedWell;
    Subscriptions watch;
    watch += facade().observe(Notifications::INITIALIZATION_COMPLETE, [&](const auto&) { startedWell = true; });
    watch += facade().observe(Notifications::INITIALIZATION_FAILED, [&](const auto&) { startedWell = false; });
    for (const auto name : {Notifications::MAZE_READY.text, Notifications::LEVEL_READY.text,
                            std::string_view(Notifications::GAME_FAILED.text)}) {
        _listening += facade().observe(name, [this, name](const auto&) { _heard.emplace_back(name); });
    }

    // The observers are in place before this, so a result announced during the launch itself is
    // not missed.
    launch();
    if (!advanceUntil([&] { return startedWell.has_value(); }) || !*startedWell)
        throw std::runtime_error("start-up failed:\n" + join(_host.printed("[ERROR]"), "\n"));
    if (!advanceUntil([this] { return _host.hasShownFirstScreen(); }))
        throw std::runtime_error("the title screen never came");
}

void BenchRun::returnToLevelSelect()
{
    // Such as the message that a stage could not be loaded.
    facade().sendNotification(Notifications::HIDE_ALL_POPOVERS);
    facade().sendNotification(Notifications::SHOW_VIEW, Views::SELECT_LEVEL);
    advance(LEVEL_SELECT_ENTRY_SECONDS);
}

void BenchRun::showStage(int index)
{
    // Drops what the previous stage left, or awaitStage would return at once on its outcome.
    forgetHeard();
    const StageId id = StageId::fromIndex(index).value();
    auto& stages = *facade().retrieveProxy<StagesProxy>();
    stages.selectStage(stages.getLevels().at(id.level), id.stage);
    facade().sendNotification(Notifications::SHOW_VIEW, Views::GAME);
}

bool BenchRun::awaitStage()
{
    // MazeReady alone does not end the wait. An outcome heard during an earlier wait counts too,
    // since only forgetHeard removes it.
    const auto ended = [this] {
        return hasHeard(Notifications::GAME_FAILED.text) || hasHeard(Notifications::LEVEL_READY.text);
    };
    if (!advanceUntil(ended))
        throw std::runtime_error("the stage never loaded");
    return !hasHeard(Notifications::GAME_FAILED.text);
}

bool BenchRun::hasHeard(std::string_view notification) const
{
    // Only the three names observed at start-up can be found here; asking for another gives false.
    return std::find(_heard.begin(), _heard.end(), notification) != _heard.end();
}

} // namespace vt::bench
