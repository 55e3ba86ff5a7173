#pragma once

#include "hosts/common/FramePacer.h"
#include "platform/Runtime.h"
#include "platform/base/Subscription.h"
#include "support/HeadlessHost.h"

#include <functional>
#include <optional>

namespace vt::bench {

/// What the application is started on: `{.edition = Edition::Phone, .width = 2048, .height = 1536}`.
struct Screen {
    Edition edition = Edition::WebPage;
    int width = 960;
    int height = 550;
};

/// The whole application on a headless host with the real renderer, the content read from disk as the desktop does.
/// Time is virtual, one frame a tick, unless a wait asks for the real clock.
class BenchRun {
public:
    explicit BenchRun(const Screen& screen);
    BenchRun(const BenchRun&) = delete;
    BenchRun& operator=(const BenchRun&) = delete;
    ~BenchRun();

    Runtime& runtime() { return *_runtime; }
    test::HeadlessHost& host() { return _host; }

    /// One frame of virtual time, drawn or not.
    void tick(bool draw = true);
    /// Ticks for that long, at the frame rate.
    void advance(double seconds, bool draw = true);
    /// Ticks until the condition holds; false when it still does not after that much virtual time.
    bool advanceUntil(const std::function<bool()>& condition, double maxSeconds = 30, bool draw = true);
    /// As a window does it: ticks when the real clock says one is due, each tick drawn. False after the real time.
    bool runInRealTimeUntil(const std::function<bool()>& condition, double maxSeconds);

    /// Starts the application with its screens, waits for the title screen and the sprite sheets, and unlocks every
    /// stage as if the player had won them. Throws when start-up fails.
    void startApplication();
    /// Only the first part of that: until the title screen is up.
    void startApplicationUntilTitle();

    /// Sends the player from wherever they are to level select, and waits until it has come in.
    void returnToLevelSelect();
    /// Selects the stage and shows the game screen, as level select does; returns as the screen is made.
    void showStage(int index);
    /// Waits until the stage is assembled ("MazeReady") and its splash has gone ("LevelReady"). False for a stage that
    /// could not be loaded.
    bool awaitStage();
    bool hasHeard(std::string_view notification) const;
    void forgetHeard() { _heard.clear(); }

private:
    void present();

    test::HeadlessHost _host;
    std::optional<Runtime> _runtime;
    FramePacer _pacer;
    std::vector<std::string> _heard;
    Subscriptions _listening;
};

} // namespace vt::bench
