#pragma once

#include "core/commands/LoadFileStep.h"

namespace vt {

/// The first step of LoadAssets: reads the index and appends a step for each asset in it.
class LoadAssetIndex : public LoadFileStep {
public:
    LoadAssetIndex();

protected:
    std::string url() const override;
    void read(const std::string& text) override;
};

} // namespace vt
