#pragma once

#include "platform/base/Signal.h"
#include "platform/data/Form.h"
#include "platform/data/Json.h"

namespace vt {

enum class SocialEvent {
    DialogFinished,
    LoggedIn,
    RawResponse,
    DialogCancelled,
    DialogFailed,
    LoginCancelled,
    LoginFailed,
    RequestFailed,
};

struct FeedDialog {
    std::string name;
    std::string caption;
    std::string message;
    std::string description;
    std::string link;
    std::string picture;
};

/// The social network through an extension of the host. Outcomes arrive as events, never inside the call that asked.
class ISocialExtension {
public:
    virtual ~ISocialExtension() = default;

    /// With RawResponse comes the answer object, with the others null.
    virtual Signal<SocialEvent, const Json&>& events() = 0;

    virtual void init(const std::string& appId) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void authenticate(const std::string& permissions) = 0;
    virtual void graphRequest(const std::string& path, const std::string& method, const FormFields& parameters) = 0;
    virtual void showFeedDialog(const FeedDialog& dialog) = 0;
};

} // namespace vt
