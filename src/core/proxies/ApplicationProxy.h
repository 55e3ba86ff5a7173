#pragma once

#include "core/proxies/VTProxy.h"
#include "platform/data/Json.h"

namespace vt {

/// The "API" object of the configuration, together with the version, the run's identifier and the music playing.
class ApplicationProxy : public VTProxy {
public:
    static constexpr std::string_view PROXY_NAME = "ApplicationProxy";

    ApplicationProxy();

    /// Replaces everything but the version and the identifier.
    void setData(Json data);

    std::string getAPIBaseURL() const { return _data["Base"].text(); }
    std::string getCopyURL() const { return _data["Copy"].text(); }
    std::string getAssetIndexURL() const { return _data["Assets"].text(); }
    std::string getStagesURL() const { return _data["Stages"].text(); }
    std::string getHelpURL() const { return _data["Help"].text(); }
    std::string getSpritesheetIndexURL() const { return _data["Spritesheets"].text(); }

    bool isIOSAvailable() const { return _data["AvailableIOS"].boolean(); }
    bool isAndroidAvailable() const { return _data["AvailableAndroid"].boolean(); }

    /// Empty in a web page.
    std::string getApplicationVersion() const { return _data["Version"].text(); }
    void setApplicationVersion(std::string_view version) { _data.set("Version", version); }

    /// Random, and the same for the whole run.
    std::string getUUID() const { return _data["UUID"].text(); }

    std::string getCurrentMusic() const { return _data["CurrentMusic"].text(); }
    void setCurrentMusic(std::string_view name) { _data.set("CurrentMusic", name); }

private:
    Json _data;
};

} // namespace vt
