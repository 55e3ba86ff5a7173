#pragma once

#include "core/model/Spritesheet.h"
#include "kelp/mvc/model/Model.h"

namespace vt {

/// The sprite-sheet index. Its entries are shared with the steps that fill in their descriptions.
class SpritesheetModel : public Model {
public:
    bool dataIsReady = false;
    std::vector<std::shared_ptr<Spritesheet>> spritesheets;
};

} // namespace vt
