#pragma once

#include "platform/base/Clock.h"
#include "platform/host/IHttpClient.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

class ILocalLink;
class ISocialBridge;
class ISocialExtension;
class ISoundOutput;
class IStorage;
class IWindow;
class Json;

/// Which entry object the host was asked to start.
enum class Edition { WebPage, Phone, Standalone };

/// What does not change during a run.
struct SystemInfo {
    Edition edition = Edition::WebPage;
    /// Such as "en".
    std::string language;
    /// The host's name and version.
    std::string runtimeVersion;
    /// The version number in the application's descriptor.
    std::string applicationVersion;
    /// The address from which the application was loaded.
    std::string applicationUrl;
    std::uint64_t randomSeed = 0;
};

/// All that the game knows of the system it runs on.
class IHost {
public:
    virtual ~IHost() = default;

    virtual const SystemInfo& info() const = 0;

    /// The object in the settings file; null without one.
    virtual const Json& settings() const = 0;

    virtual IClock& clock() = 0;
    virtual IWindow& window() = 0;
    virtual IHttpClient& http() = 0;
    virtual ISoundOutput& sound() = 0;
    virtual IStorage& storage() = 0;
    virtual ILocalLink& localLink() = 0;

    /// A host offers one way to the social network, and none of the other kind.
    virtual ISocialExtension* socialExtension() = 0;
    virtual ISocialBridge* socialBridge() = 0;

    /// Writes a line to the terminal or the browser's console.
    virtual void print(std::string_view line) = 0;

    /// The application has something to show, so a loading indicator of the host's can go.
    virtual void firstScreenShown() = 0;

    /// Calls back for whatever has finished since the last call: requests, sounds, link messages, social answers.
    virtual void deliverCompletions() = 0;

    /// Forgets every callback that is still waiting, without calling it. The runtime that they belong to is ending.
    virtual void abandonRequests() = 0;
};

} // namespace vt
