#pragma once

#include "core/commands/LoadFileStep.h"

namespace vt {

/// Loads the configuration, which names all the other data files. The settings hold over what it says of the game
/// server's address and the social application's id.
class LoadAPIConfig : public LoadFileStep {
public:
    LoadAPIConfig();

protected:
    std::string url() const override;
    void read(const std::string& text) override;
};

} // namespace vt
