#pragma once

#include "platform/base/Event.h"

namespace vt {

/// A stage of an AdvancedLoader's load. A load ends with CONTENT_READY and LOAD_COMPLETE, or with LOAD_FAILED.
class AdvancedLoaderEvent : public Event {
public:
    static constexpr EventType<AdvancedLoaderEvent> CONTENT_READY{"contentReady"};
    static constexpr EventType<AdvancedLoaderEvent> LOAD_COMPLETE{"loadComplete"};
    static constexpr EventType<AdvancedLoaderEvent> LOAD_PROGRESS{"loadProgress"};
    static constexpr EventType<AdvancedLoaderEvent> LOAD_FAILED{"loadFailed"};

    explicit AdvancedLoaderEvent(EventType<AdvancedLoaderEvent> type, std::size_t loaded = 0, std::size_t total = 0)
        : Event(type)
        , bytesLoaded(loaded)
        , bytesTotal(total)
    {
    }

    /// Set on LOAD_PROGRESS. A module counts its files instead of their bytes.
    std::size_t bytesLoaded;
    std::size_t bytesTotal;
};

} // namespace vt
