/*
 * Stores texts through a bridge that reports failure in its result, which is turned into a
 * StorageError here.
 */
#include "hosts/browser/BrowserStorage.h"

namespace vt {

namespace {

ScriptValue valueOrThrow(const ScriptValue& outcome)
{
    // An outcome is an object whose "error" is a string on failure; otherwise "value" holds the
    // result.
    if (const ScriptValue error = outcome["error"]; error.isString())
        throw StorageError(error.as<std::string>());
    return outcome["value"];
}

} // namespace

BrowserStorage::BrowserStorage(ScriptValue bridge)
    : _bridge(std::move(bridge))
{
}

std::optional<std::string> BrowserStorage::read(const std::string& name)
{
    const ScriptValue text = valueOrThrow(_bridge.call<ScriptValue>("read", name));
    // A missing item gives nullopt, an empty one an empty string.
    return text.isString() ? std::optional(text.as<std::string>()) : std::nullopt;
}

void BrowserStorage::write(const std::string& name, const std::string& text)
{
    // The value is of no interest, but the check must stay, or a failed write would pass
    // unnoticed.
    valueOrThrow(_bridge.call<ScriptValue>("write", name, text));
}

void BrowserStorage::rename(const std::string& from, const std::string& to)
{
    valueOrThrow(_bridge.call<ScriptValue>("rename", from, to));
}

} // namespace vt
