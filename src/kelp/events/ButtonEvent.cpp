/*
 * Finds the button behind an event by a checked cast of its target.
 */
#include "kelp/events/ButtonEvent.h"

#include "kelp/controls/buttons/SimpleButton.h"

namespace vt {

SimpleButton* ButtonEvent::getButton() const
{
    return dynamic_cast<SimpleButton*>(target());
}

} // namespace vt
