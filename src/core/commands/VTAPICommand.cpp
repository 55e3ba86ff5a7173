/*
 * Sends a request to the game server and sorts the answer into success or failure. send() builds
 * the address and signs the data of a POST, and receive() gets the response. A transport error, a
 * body that does not parse and an answer without success all go to fail(), while the rest goes to
 * complete().
 */
#include "core/commands/VTAPICommand.h"

#include "core/Settings.h"
#include "core/proxies/ApplicationProxy.h"
#include "kelp/Log.h"
#include "platform/Runtime.h"
#include "platform/data/Base64.h"
#include "platform/data/Form.h"
#include "platform/data/Sha256.h"

namespace vt {

namespace {

// Accepts the flag as a boolean, as the number 1 or as the text "1".
bool meansSuccess(const Json& flag)
{
    return flag.boolean() || flag.number() == 1 || flag.text() == "1";
}

// Objects and other values that are not text are written out as JSON, so the log still shows them.
std::string errorText(const Json& error)
{
    return error.isText() || error.isNull() ? error.text() : error.serialize();
}

} // namespace

void VTAPICommand::send(const std::string& path, Method method, const std::string& data)
{
    const bool isPost = method == Method::Post;
    Log::info("Requesting... " + path + " || Method = " + (isPost ? "POST" : "GET"), this);

    HttpRequest request{getApplicationProxy()->getAPIBaseURL() + '/' + path, method};
    // Data given with a GET is not sent, and a POST without data goes out with no body.
    if (isPost && !data.empty())
        request.body = encodeForm({{"Data", sign(data)}});
    Runtime::current().host().http().send(
        std::move(request), [self = shared(*this)](const HttpResponse& response) { self->receive(response); });
}

std::string VTAPICommand::sign(const std::string& text)
{
    // The digest is in hexadecimal and holds no bar, so the last bar divides the two parts even if
    // the text has bars of its own.
    return encodeBase64(text + '|' + sha256Hex(text + Settings::get(Settings::SIGNING_VALUE)));
}

void VTAPICommand::receive(const HttpResponse& response)
{
    if (!response.error.empty()) {
        fail(response.error);
        return;
    }

    // The status decides nothing: whatever came is judged by its body.
    Log::info("HTTP Status: " + std::to_string(response.status), this);
    Json answer;
    try {
        answer = Json::parse(response.body);
    } catch (const DataError& error) {
        Log::error(std::string("Could not process JSON: ") + error.what(), this);
        Log::debug("Response: " + response.body, this);
        fail(error.what());
        return;
    }

    if (meansSuccess(answer["Success"]))
        complete(answer);
    else
        fail(answer["Error"]);
}

void VTAPICommand::fail(const Json& error)
{
    // The message is looked for under "text", then under "Text", and otherwise the error itself is
    // logged.
    const std::string prefix = "Request failed: ";
    if (!error["text"].isNull()) {
        Log::error(prefix + errorText(error["text"]), this);
    } else if (!error["Text"].isNull()) {
        Log::error(prefix + errorText(error["Text"]), this);
        Log::errorObject(error, this);
    } else {
        Log::error(prefix + errorText(error), this);
    }
    notifyOwner(false);
}

} // namespace vt
