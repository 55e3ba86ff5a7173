/*
 * Puts two interfaces over one set of public fields: one answers by emitting events, the other
 * through the callback it was given. Both queue their answers, but whether a request succeeds is
 * decided when it is made, so changing a flag later does not turn an answer that is already
 * waiting. Posts get no answer and are only recorded.
 */
#include "support/ScriptedSocial.h"

namespace vt::test {

namespace {

Json refusal()
{
    return Json::object({{"message", "refused"}});
}

} // namespace

ScriptedSocial::ScriptedSocial(CompletionQueue& completions)
    : _completions(completions)
{
}

void ScriptedSocial::authenticate(const std::string& permissions)
{
    askedPermissions = permissions;
    // The state changes at once while the event waits in the queue, so isAuthenticated() can be
    // true before LoggedIn is heard. A refusal also signs out a player who was signed in.
    isSignedIn = acceptsSignIn;
    emitLater(isSignedIn ? SocialEvent::LoggedIn : SocialEvent::LoginCancelled);
}

void ScriptedSocial::graphRequest(const std::string&, const std::string&, const FormFields&)
{
    if (failsReads)
        emitLater(SocialEvent::RequestFailed);
    else
        emitLater(SocialEvent::RawResponse, player);
}

void ScriptedSocial::showFeedDialog(const FeedDialog& dialog)
{
    // Flattened into form fields, the type that ui() stores, so that one list serves both ways of
    // posting.
    posts.push_back({{"name", dialog.name},
                     {"caption", dialog.caption},
                     {"message", dialog.message},
                     {"description", dialog.description},
                     {"link", dialog.link},
                     {"picture", dialog.picture}});
}

void ScriptedSocial::init(const std::string& id, const Json&, Callback callback)
{
    if (isSdkMissing)
        throw std::runtime_error("the SDK was not loaded");
    // Set before the outcome is chosen: an init that answers with a failure still records the id,
    // one that throws does not.
    appId = id;
    if (failsInit)
        answerLater(std::move(callback), {}, refusal());
    else
        answerLater(std::move(callback), signIn());
}

void ScriptedSocial::login(const Json& options, Callback callback)
{
    askedPermissions = options["scope"].text();
    isSignedIn = acceptsSignIn;
    answerLater(std::move(callback), signIn());
}

void ScriptedSocial::api(const std::string&, const FormFields&, Callback callback)
{
    if (failsReads)
        answerLater(std::move(callback), {}, refusal());
    else
        answerLater(std::move(callback), player);
}

void ScriptedSocial::ui(const std::string&, const FormFields& fields)
{
    posts.push_back(fields);
}

void ScriptedSocial::emitLater(SocialEvent event, Json answer)
{
    // The queued call uses this object's signal, so the object has to live until the queue has run
    // it.
    _completions.push([this, event, answer = std::move(answer)] { _events.emit(event, answer); });
}

void ScriptedSocial::answerLater(Callback callback, Json result, Json failure)
{
    _completions.push([callback = std::move(callback), result = std::move(result), failure = std::move(failure)] {
        callback(result, failure);
    });
}

Json ScriptedSocial::signIn() const
{
    // With nobody signed in, the callback gets an empty result and no failure.
    return isSignedIn ? Json::object({{"userID", player["id"]}}) : Json();
}

} // namespace vt::test
