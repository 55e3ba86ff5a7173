#pragma once

#include "platform/base/Event.h"

#include <any>

namespace vt {

/// An arrow has turned a page view to another page. It bubbles, and comes as the slide starts.
class VTPageViewEvent : public Event {
public:
    static constexpr EventType<VTPageViewEvent> PAGE_CHANGED{"pageChanged"};

    VTPageViewEvent(std::any page, int index)
        : Event(PAGE_CHANGED, true)
        , currentPage(std::move(page))
        , currentPageIndex(index)
    {
    }

    /// The record now shown.
    std::any currentPage;
    int currentPageIndex;
};

} // namespace vt
