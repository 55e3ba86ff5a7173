#pragma once

#include "core/commands/LoadFileStep.h"

namespace vt {

/// Loads the help pages and registers the HelpProxy.
class LoadHelp : public LoadFileStep {
public:
    LoadHelp();

protected:
    std::string url() const override;
    void read(const std::string& text) override;
};

} // namespace vt
