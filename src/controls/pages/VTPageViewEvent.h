#pragma once

#include "platform/base/AnyValue.h"
#include "platform/base/Event.h"

namespace vt {

/// An arrow has turned a page view to another page. It bubbles, and comes as the slide starts.
class VTPageViewEvent : public Event {
public:
    static constexpr EventType<VTPageViewEvent> PAGE_CHANGED{"pageChanged"};

    VTPageViewEvent(AnyValue page, int index)
        : Event(PAGE_CHANGED, true)
        , currentPage(std::move(page))
        , currentPageIndex(index)
    {
    }

    /// The record now shown.
    AnyValue currentPage;
    int currentPageIndex;
};

} // namespace vt
