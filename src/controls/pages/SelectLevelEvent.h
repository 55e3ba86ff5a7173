#pragma once

#include "core/model/VTLevel.h"
#include "platform/base/Event.h"

namespace vt {

/// The player has clicked the card of an open stage. It bubbles.
class SelectLevelEvent : public Event {
public:
    static constexpr EventType<SelectLevelEvent> STAGE_SELECTED{"stageSelected"};

    SelectLevelEvent(const VTLevel& venue, int stageIndex)
        : Event(STAGE_SELECTED, true)
        , level(venue)
        , stage(stageIndex)
    {
    }

    const VTLevel& level;
    int stage;
};

} // namespace vt
