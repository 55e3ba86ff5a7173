/*
 * Acts as a social network by posting forms to a server and turning the answers into events. Being
 * signed in means no more than having a name: init() reads it from storage, authenticate() sets it
 * once the server has agreed, and graph requests send it along. Each request goes through post(),
 * which either emits the failure event it was given or passes on the agreed answer.
 */
#include "hosts/common/StandInSocialExtension.h"

namespace vt {

namespace {

constexpr const char* SIGN_IN_FILE = "StandInSignIn.txt";

/// Null unless the server agreed.
Json agreedAnswer(const HttpResponse& response)
{
    // A successful status is not enough: the body must also be JSON with a true "Success".
    try {
        Json answer = Json::parse(response.body);
        return response.isSuccess() && answer["Success"].boolean() ? answer : Json();
    } catch (const DataError&) {
        return {};
    }
}

} // namespace

StandInSocialExtension::StandInSocialExtension(std::string serverUrl, IHttpClient& http, IStorage& storage,
                                               CompletionQueue& completions, NameSource askName)
    : _serverUrl(std::move(serverUrl))
    , _http(http)
    , _storage(storage)
    , _completions(completions)
    , _askName(std::move(askName))
{
}

void StandInSocialExtension::init(const std::string&)
{
    // A stored name counts as signed in at once, without asking the server. Storage that cannot be
    // read leaves the player signed out.
    try {
        _name = _storage.read(SIGN_IN_FILE).value_or("");
    } catch (const StorageError&) {
        _name.clear();
    }
}

void StandInSocialExtension::authenticate(const std::string&)
{
    // A known name is used again without asking the player, but the server still has to confirm
    // it.
    const std::string name = isAuthenticated() ? _name : _askName();
    if (name.empty()) {
        // The event goes through the queue, so it is not emitted inside this call. The queued
        // function holds this object, which must outlive it.
        _completions.push([this] { _events.emit(SocialEvent::LoginCancelled, {}); });
        return;
    }
    post("/me", {{"name", name}}, SocialEvent::LoginFailed, [this](const Json& profile) {
        // The name kept is the one in the server's answer, even if it differs from the one sent.
        _name = profile["name"].text();
        rememberName();
        _events.emit(SocialEvent::LoggedIn, {});
    });
}

void StandInSocialExtension::graphRequest(const std::string& path, const std::string&, const FormFields&)
{
    // Only the path and the name reach the server; the caller's method and parameters are not
    // used.
    post(path, {{"name", _name}}, SocialEvent::RequestFailed,
         [this](const Json& answer) { _events.emit(SocialEvent::RawResponse, answer); });
}

void StandInSocialExtension::showFeedDialog(const FeedDialog& dialog)
{
    post("/feed", {{"description", dialog.description}}, SocialEvent::DialogFailed,
         [this](const Json&) { _events.emit(SocialEvent::DialogFinished, {}); });
}

void StandInSocialExtension::post(const std::string& path, const FormFields& fields, SocialEvent failure,
                                  std::function<void(const Json&)> onAnswer)
{
    // The callback holds this object too, so no request may still call back after its end.
    _http.send({_serverUrl + path, HttpRequest::Method::Post, encodeForm(fields)},
               [this, failure, onAnswer = std::move(onAnswer)](const HttpResponse& response) {
                   // A refused answer is null, which is no object and so leads to the failure
                   // event.
                   if (const Json answer = agreedAnswer(response); answer.isObject())
                       onAnswer(answer);
                   else
                       _events.emit(failure, {});
               });
}

void StandInSocialExtension::rememberName()
{
    try {
        _storage.write(SIGN_IN_FILE, _name);
    } catch (const StorageError&) {
        // Without storage the sign-in lasts for this run.
    }
}

} // namespace vt
