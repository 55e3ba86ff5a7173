/*
 * Runs the development server, set up from environment variables, until a signal ends it. The main
 * thread only waits while the server works on threads of its own; leaving the try block destroys
 * the server, which stops it and joins its listener.
 */
#include "devserver/DevServer.h"
#include "devserver/Fields.h"
#include "devserver/StaticFiles.h"
#include "platform/base/Numbers.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

using namespace vt::devserver;

std::string environmentOr(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value ? value : fallback;
}

DevServer::Options optionsFromEnvironment()
{
    constexpr int HIGHEST_PORT = 65535;
    // Text that is no number becomes -1, which the range check below refuses.
    const double port = vt::parseNumber(environmentOr("VOSTRAND_PORT", "0")).value_or(-1);
    const std::string settingsFile = environmentOr("VOSTRAND_SETTINGS", "settings.json");
    const std::optional<std::string> settings = readWholeFile(settingsFile);
    if (!settings)
        throw std::runtime_error("cannot read " + settingsFile);

    return {checkedWholeNumber("VOSTRAND_PORT", port, 0, HIGHEST_PORT),
            *settings,
            environmentOr("VOSTRAND_DATABASE", ":memory:"),
            {environmentOr("VOSTRAND_SITE", "build/web/site"), environmentOr("VOSTRAND_CONTENT", "build/content")},
            [](const std::string& line) { std::cout << line << std::endl; }};
}

} // namespace

int main()
{
    // Blocked before any thread starts, so that they come to the wait below and to nobody else.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const DevServer server(optionsFromEnvironment());
        // With port 0 the system picks one, so the number is asked of the server once it listens.
        std::cout << "Listening on http://127.0.0.1:" << server.port() << '/' << std::endl;
        int ending = 0;
        // A blocked signal stays pending, so one that came during the start ends the wait at once.
        sigwait(&endings, &ending);
    } catch (const std::exception& error) {
        std::cerr << "The development server cannot start: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
