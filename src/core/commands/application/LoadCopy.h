#pragma once

#include "core/commands/LoadFileStep.h"

namespace vt {

/// Loads the display texts and registers the CopyProxy.
class LoadCopy : public LoadFileStep {
public:
    LoadCopy();

protected:
    std::string url() const override;
    void read(const std::string& text) override;
};

} // namespace vt
