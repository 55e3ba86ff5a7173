#pragma once

#include "platform/data/Form.h"
#include "platform/data/Json.h"

#include <functional>

namespace vt {

/// The social network through its browser SDK. Callbacks come once, from IHost::deliverCompletions().
class ISocialBridge {
public:
    /// Each of the two is null when absent.
    using Callback = std::function<void(const Json& result, const Json& failure)>;

    virtual ~ISocialBridge() = default;

    /// The result is the sign-in object of a player who is signed in already. Throws std::runtime_error when the SDK
    /// could not be loaded.
    virtual void init(const std::string& appId, const Json& options, Callback callback) = 0;

    virtual void login(const Json& options, Callback callback) = 0;
    virtual void api(const std::string& path, const FormFields& parameters, Callback callback) = 0;
    virtual void ui(const std::string& method, const FormFields& fields) = 0;
};

} // namespace vt
