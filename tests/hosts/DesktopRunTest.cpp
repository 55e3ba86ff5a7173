#include "hosts/RunHost.h"
#include "hosts/TemporaryFolder.h"
#include "platform/Runtime.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <iostream>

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

} // namespace vt::test
