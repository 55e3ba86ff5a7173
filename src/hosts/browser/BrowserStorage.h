#pragma once

#include "hosts/browser/ScriptValue.h"
#include "platform/host/IStorage.h"

namespace vt {

/// Private files as items of the browser's local storage, which the player may have blocked.
class BrowserStorage : public IStorage {
public:
    explicit BrowserStorage(ScriptValue bridge);

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    void rename(const std::string& from, const std::string& to) override;

private:
    ScriptValue _bridge;
};

} // namespace vt
