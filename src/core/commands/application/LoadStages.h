#pragma once

#include "core/commands/LoadFileStep.h"

namespace vt {

/// Loads the venues with their stages and registers the StagesProxy.
class LoadStages : public LoadFileStep {
public:
    LoadStages();

protected:
    std::string url() const override;
    void read(const std::string& text) override;
};

} // namespace vt
