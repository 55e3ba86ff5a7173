#pragma once

#include "hosts/common/CompletionQueue.h"
#include "platform/host/ISocialBridge.h"
#include "platform/host/ISocialExtension.h"

namespace vt::test {

/// A social network that answers in the next tick as its public fields say, by either of the two ways to it.
class ScriptedSocial : public ISocialExtension, public ISocialBridge {
public:
    explicit ScriptedSocial(CompletionQueue& completions);

    Signal<SocialEvent, const Json&>& events() override { return _events; }
    void init(const std::string& id) override { appId = id; }
    bool isAuthenticated() const override { return isSignedIn; }
    void authenticate(const std::string& permissions) override;
    void graphRequest(const std::string& path, const std::string& method, const FormFields& parameters) override;
    void showFeedDialog(const FeedDialog& dialog) override;

    void init(const std::string& id, const Json& options, Callback callback) override;
    void login(const Json& options, Callback callback) override;
    void api(const std::string& path, const FormFields& parameters, Callback callback) override;
    void ui(const std::string& method, const FormFields& fields) override;

    Json player = Json::object({{"id", "1001"}, {"name", "Robin Vale"}});
    bool isSignedIn = false;
    bool acceptsSignIn = true;
    bool failsReads = false;
    /// These two concern the bridge alone: its start throws, or answers with a failure.
    bool isSdkMissing = false;
    bool failsInit = false;

    std::string appId;
    std::string askedPermissions;
    /// The fields of each feed post.
    std::vector<FormFields> posts;

private:
    void emitLater(SocialEvent event, Json answer = {});
    void answerLater(Callback callback, Json result, Json failure = {});
    Json signIn() const;

    CompletionQueue& _completions;
    Signal<SocialEvent, const Json&> _events;
};

} // namespace vt::test
