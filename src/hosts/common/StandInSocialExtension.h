#pragma once

#include "hosts/common/CompletionQueue.h"
#include "platform/host/IHttpClient.h"
#include "platform/host/ISocialExtension.h"
#include "platform/host/IStorage.h"

namespace vt {

/// The social network of the desktop and of the touch page, where no real extension exists: it signs in to the
/// development server's stand-in by name alone, and remembers the name in the application's storage.
class StandInSocialExtension final : public ISocialExtension {
public:
    /// Gives the name to sign in under; an empty one cancels.
    using NameSource = std::function<std::string()>;

    StandInSocialExtension(std::string serverUrl, IHttpClient& http, IStorage& storage, CompletionQueue& completions,
                           NameSource askName);

    Signal<SocialEvent, const Json&>& events() override { return _events; }

    void init(const std::string& appId) override;
    bool isAuthenticated() const override { return !_name.empty(); }
    void authenticate(const std::string& permissions) override;
    void graphRequest(const std::string& path, const std::string& method, const FormFields& parameters) override;
    void showFeedDialog(const FeedDialog& dialog) override;

private:
    /// Emits the failure event, or hands over the server's answer.
    void post(const std::string& path, const FormFields& fields, SocialEvent failure,
              std::function<void(const Json&)> onAnswer);
    void rememberName();

    std::string _serverUrl;
    IHttpClient& _http;
    IStorage& _storage;
    CompletionQueue& _completions;
    NameSource _askName;
    Signal<SocialEvent, const Json&> _events;
    std::string _name;
};

} // namespace vt
