#pragma once

#include "platform/base/Event.h"

namespace vt {

class SimpleButton;

/// A button group's selection before and after. No selection is no button and the index -1.
class ButtonGroupEvent : public Event {
public:
    static constexpr EventType<ButtonGroupEvent> GROUP_SELECTION_CHANGED{"groupSelectionChanged"};

    ButtonGroupEvent()
        : Event(GROUP_SELECTION_CHANGED)
    {
    }

    SimpleButton* previousButton = nullptr;
    SimpleButton* button = nullptr;
    int previousIndex = -1;
    int index = -1;
    bool selected = false;
};

} // namespace vt
