/*
 * Runs the game from start to exit code. The allocation threshold is set before the host exists,
 * because pictures and files are loaded later. Then events are pumped and the loop refreshed until
 * the window closes, and an exception ends the run with a message and a failure code.
 */
#include "hosts/RunHost.h"

#include "hosts/common/GameLoop.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/LargeAllocations.h"

#include <cstdlib>
#include <iostream>

namespace vt {

int runHost(const std::function<void()>& start)
{
    mapLargeAllocationsApart();
    try {
        DesktopHost host(DesktopOptions::fromEnvironment());
        GameLoop loop(host, start);
        while (host.window().pumpEvents()) {
            if (loop.refresh(host.clock().milliseconds()))
                host.window().present();
            else
                SDL_Delay(1);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "Vostrand has to stop: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace vt
