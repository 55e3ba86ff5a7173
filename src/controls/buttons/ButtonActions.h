#pragma once

#include "kelp/events/ButtonEvent.h"
#include "platform/base/EventDispatcher.h"

namespace vt {

/// Runs the action on a click of the button, or of any button inside `source`. The event goes no further.
Subscription onClick(EventDispatcher& source, std::function<void()> action);

/// The same for controls that must feel instant: a finger works them as it comes down, the mouse with a click.
Subscription onPressOrClick(EventDispatcher& source, std::function<void()> action);

} // namespace vt
