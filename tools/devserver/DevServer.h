#pragma once

#include "devserver/GameApi.h"

#include <functional>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
} // namespace httplib

namespace vt::devserver {

/// A development tool, not a service to deploy: it stands in for the game server, the social network and the analytics
/// collector, and serves the web edition. It listens on loopback only, from construction until destruction.
class DevServer {
public:
    struct Options {
        /// 0 for any free one.
        int port = 0;
        /// The text of the settings file, which must have a "SigningValue".
        std::string settings;
        std::string databaseFile = ":memory:";
        /// Where the web edition's files are looked for, in order.
        std::vector<std::string> folders;
        /// Gets a line for each analytics event and feed post, on one of the server's threads but one at a time.
        std::function<void(const std::string&)> report = [](const std::string&) {};
    };

    /// Throws std::runtime_error when the settings, the database or the port cannot be used.
    explicit DevServer(Options options);
    ~DevServer();

    int port() const { return _options.port; }

private:
    void routeGameApi();
    void routeSinks();
    void routeFiles();
    void listen();

    /// A handler that answers with the members that `work` gives, or with "Success" false and what it threw.
    template <class Work>
    auto answering(Work work);

    Options _options;
    std::mutex _oneAtATime;
    Database _database;
    GameApi _api;
    std::unique_ptr<httplib::Server> _http;
    std::thread _listener;
};

} // namespace vt::devserver
