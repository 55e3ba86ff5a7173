/*
 * Passes calls to the social network's SDK through the page and hands the answers back in
 * deliver(). The bridge numbers each call that expects an answer, and _waiting keeps the callback
 * under that number until the answer comes or abandon() drops it.
 */
#include "hosts/browser/SdkSocialBridge.h"

#include <stdexcept>

namespace vt {

namespace {

std::string fieldsAsJson(const FormFields& fields)
{
    Json object = Json::object();
    for (const auto& [name, value] : fields)
        object.set(name, value);
    return object.serialize();
}

Json parseOutcome(const std::string& text)
{
    try {
        return Json::parse(text);
    } catch (const DataError& error) {
        // Text that cannot be parsed becomes a failure with the parser's message, so the callback
        // still gets its answer and the rest of the batch is delivered.
        return Json::object({{"failure", Json::object({{"message", error.what()}})}});
    }
}

} // namespace

SdkSocialBridge::SdkSocialBridge(ScriptValue bridge)
    : _bridge(std::move(bridge))
{
}

void SdkSocialBridge::init(const std::string& appId, const Json& options, Callback callback)
{
    const auto id = _bridge.call<ScriptValue>("init", appId, options.serialize());
    // Thrown before anything is stored, so the callback is not called in this case.
    if (id.isNull())
        throw std::runtime_error("the social network's SDK could not be started");
    _waiting[id.as<int>()] = std::move(callback);
}

void SdkSocialBridge::login(const Json& options, Callback callback)
{
    _waiting[_bridge.call<int>("login", options.serialize())] = std::move(callback);
}

void SdkSocialBridge::api(const std::string& path, const FormFields& parameters, Callback callback)
{
    _waiting[_bridge.call<int>("api", path, fieldsAsJson(parameters))] = std::move(callback);
}

void SdkSocialBridge::ui(const std::string& method, const FormFields& fields)
{
    // No number is kept and no callback taken: the outcome of a dialog is not reported here.
    _bridge.call<void>("ui", method, fieldsAsJson(fields));
}

void SdkSocialBridge::deliver()
{
    forEachIn(_bridge.call<ScriptValue>("takeAnswers"), [this](const ScriptValue& answer) {
        // extract() takes the entry out of the map before its callback runs, so the callback may
        // start new calls or abandon the others. An unknown id gives an empty handle and is
        // skipped.
        if (const auto waiting = _waiting.extract(answer["id"].as<int>())) {
            const Json outcome = parseOutcome(answer["outcome"].as<std::string>());
            waiting.mapped()(outcome["result"], outcome["failure"]);
        }
    });
}

} // namespace vt
