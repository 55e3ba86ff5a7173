#pragma once

#include "core/model/StageId.h"
#include "core/model/VTLevel.h"
#include "kelp/mvc/model/Model.h"

namespace vt {

/// The venues in the order of play, and the stage chosen for play.
class StagesModel : public Model {
public:
    StageId selection;
    std::vector<VTLevel> levels;
};

} // namespace vt
