#pragma once

#include "bake/common/Plan.h"

namespace vt::bake {

/// Every stage's background, painted from its level data, with its plan and a furnished preview for the gallery; and
/// the row houses that stand behind them all.
void addRoomJobs(Plan& plan);

} // namespace vt::bake
