#include "hosts/RunHost.h"
#include "hosts/TemporaryFolder.h"
#include "hosts/VirtualScreen.h"
#include "platform/Runtime.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace vt::test {

/// Each run has a process of its own, with the real loop on a window that needs no display.
class DesktopRun : public testing::Test {
protected:
    using Variables = std::vector<std::pair<const char*, std::string>>;

    [[noreturn]] void run(
        const Variables& variables, const std::function<void()>& start = [] {})
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "none-such", 1);
        setenv("VOSTRAND_SETTINGS", (folder / "settings.json").c_str(), 1);
        for (const auto& [name, value] : variables)
            setenv(name, value.c_str(), 1);
        std::_Exit(runHost(start));
    }

    static void reportAndClose()
    {
        IHost& host = Runtime::current().host();
        std::cerr << host.settings()["ServerBase"].text() << " on " << Stage::instance().stageWidth() << " wide\n";
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    }

    TemporaryFolder folder;
};

TEST_F(DesktopRun, TheGameRunsAsTheEnvironmentSaysUntilItsWindowCloses)
{
    folder.write("settings.json", R"({"ServerBase": "http://127.0.0.1:{port}/api"})");
    const Variables phone{{"VOSTRAND_EDITION", "phone"}, {"VOSTRAND_SCREEN", "480x320"}, {"VOSTRAND_PORT", "4321"}};

    EXPECT_EXIT(run(phone, [] { Runtime::current().post(reportAndClose); }), testing::ExitedWithCode(0),
                "runs silent.*127.0.0.1:4321/api on 480 wide");
}

TEST_F(DesktopRun, WhatStopsTheGameIsSaidPlainly)
{
    const testing::ExitedWithCode failure(1);
    EXPECT_EXIT(run({{"SDL_VIDEODRIVER", "dummy"}}), failure, "OpenGL ES 3.0 is needed");
    EXPECT_EXIT(run({{"VOSTRAND_EDITION", "watch"}}), failure, "page, phone or standalone");
    EXPECT_EXIT(run({{"VOSTRAND_SCREEN", "0x640"}}), failure, "WIDTHxHEIGHT");
    EXPECT_EXIT(run({}, [] { Runtime::current().post([] { throw std::logic_error("lost in a tick"); }); }), failure,
                "lost in a tick");

    folder.write("settings.json", "{");
    EXPECT_EXIT(run({}), failure, "settings.json is not valid JSON");
}

namespace {

using namespace std::chrono_literals;

constexpr int STAGE_WIDTH = 960;
constexpr int STAGE_HEIGHT = 550;

constexpr unsigned BUTTON_GREEN = 0x7DB343;
constexpr unsigned BUTTON_BLUE = 0x009AC9;
constexpr unsigned DRESS_CORAL = 0xF4664F;

struct Place {
    const char* name;
    int x;
    int y;
};

// Where the buttons of the way in come to rest. The window fills the screen, so these are its coordinates too.
constexpr Place WAY_IN[]{
    {"Play as a guest", 480, 408},
    {"Skip", 480, 478},
    {"the first card's Play", 240, 446},
    {"the venue's Play", 480, 478},
};

constexpr auto PATIENCE = 90s;
constexpr auto GLANCE = 200ms;

/// The real program, under an X server, as a player has it.
class DesktopWindow : public testing::Test {
protected:
    DesktopWindow()
    {
        folder.write("settings.json", R"({"ServerBase": "http://127.0.0.1:9/api"})");
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vostrand";
        game.emplace(std::vector<std::string>{program},
                     std::vector<std::string>{
                         "DISPLAY=" + screen.name(), "SDL_AUDIODRIVER=none-such",
                         "VOSTRAND_SETTINGS=" + folder / "settings.json", "VOSTRAND_STORAGE=" + folder / "storage",
                         "VOSTRAND_EDITION=page",
                         // What the window system's own libraries keep until the end is no leak of the game's.
                         "ASAN_OPTIONS=detect_leaks=0"},
                     folder / "output");
    }

    std::string output() const
    {
        std::ifstream file(folder / "output");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Waits until the condition holds, or fails the test with what the game said.
    void waitFor(const std::string& what, const std::function<bool()>& condition)
    {
        for (auto end = std::chrono::steady_clock::now() + PATIENCE; std::chrono::steady_clock::now() < end;) {
            if (condition())
                return;
            std::this_thread::sleep_for(GLANCE);
        }
        FAIL() << "Waited in vain for " << what << ". The game said:\n" << output();
    }

    /// Waits until a green button stands still at the place, and clicks it.
    void press(const Place& button)
    {
        int before = 0;
        waitFor(button.name, [&] {
            const int count = screen.look(BUTTON_GREEN, button.x - 70, button.y - 20, 140, 40).count;
            return count > 1000 && std::exchange(before, count) == count;
        });
        EXPECT_TRUE(
            screen.xdotool("mousemove " + std::to_string(button.x) + ' ' + std::to_string(button.y) + " click 1"));
    }

    VirtualScreen::Patch heroine() const { return screen.look(DRESS_CORAL, 0, 0, STAGE_WIDTH, STAGE_HEIGHT); }

    VirtualScreen screen{STAGE_WIDTH, STAGE_HEIGHT};
    TemporaryFolder folder;
    std::optional<ChildProcess> game;
};

} // namespace

TEST_F(DesktopWindow, IsPlayedByMouseAndKeysAndEndsCleanlyWhenClosed)
{
    for (const Place& button : WAY_IN)
        ASSERT_NO_FATAL_FAILURE(press(button));
    ASSERT_NO_FATAL_FAILURE(waitFor("the stage", [&] { return output().find("Fade out") != std::string::npos; }));
    // The heroine is on the splash too, so that must have gone: the sound button then shows in its full colour.
    ASSERT_NO_FATAL_FAILURE(waitFor(
        "the splash to go", [&] { return screen.look(BUTTON_BLUE, STAGE_WIDTH - 130, 0, 70, 60).count > 300; }));

    const auto start = heroine();
    ASSERT_GT(start.count, 100) << "the heroine is in view";
    EXPECT_TRUE(screen.xdotool("keydown Up"));
    ASSERT_NO_FATAL_FAILURE(waitFor("the heroine to walk", [&] { return heroine().centreY < start.centreY - 20; }));
    EXPECT_TRUE(screen.xdotool("keyup Up"));

    screen.requestClose();
    EXPECT_EQ(game->waitForExit(30s), 0) << output();
    std::istringstream lines(output());
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.find("[ERROR]"), std::string::npos) << line;
}

} // namespace vt::test
