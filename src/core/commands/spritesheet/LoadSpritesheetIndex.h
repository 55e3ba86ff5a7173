#pragma once

#include "core/commands/LoadFileStep.h"
#include "core/proxies/SpritesheetProxy.h"

namespace vt {

/// The first step of LoadSpritesheets: registers the SpritesheetProxy, empty if need be, and appends a step for each
/// sheet.
class LoadSpritesheetIndex : public LoadFileStep {
public:
    LoadSpritesheetIndex();

    void execute(const Notification& notification) override;

protected:
    std::string url() const override;
    void read(const std::string& text) override;
    void fail(const std::string& error) override;

private:
    SpritesheetProxy::Spritesheets parse(const std::string& text) const;
};

} // namespace vt
