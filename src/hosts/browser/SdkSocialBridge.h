#pragma once

#include "hosts/browser/ScriptValue.h"
#include "platform/host/ISocialBridge.h"

#include <map>

namespace vt {

/// The social network's JavaScript SDK, which the page loads before the game starts. Values cross as JSON text.
class SdkSocialBridge : public ISocialBridge {
public:
    explicit SdkSocialBridge(ScriptValue bridge);

    void init(const std::string& appId, const Json& options, Callback callback) override;
    void login(const Json& options, Callback callback) override;
    void api(const std::string& path, const FormFields& parameters, Callback callback) override;
    void ui(const std::string& method, const FormFields& fields) override;

    void deliver();
    void abandon() { _waiting.clear(); }

private:
    ScriptValue _bridge;
    std::map<int, Callback> _waiting;
};

} // namespace vt
