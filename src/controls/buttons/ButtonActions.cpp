/*
 * Turns button events into plain callbacks; the two public functions differ in the event type they
 * give to the shared helper.
 */
#include "controls/buttons/ButtonActions.h"

#include "core/ui/AppMetrics.h"

namespace vt {

namespace {

Subscription answer(EventDispatcher& source, EventType<ButtonEvent> type, std::function<void()> action)
{
    return source.listen(type, [action = std::move(action)](ButtonEvent& event) {
        // With one handler on a panel and another on a button inside it, this lets just the
        // button's run.
        event.stopPropagation();
        action();
    });
}

} // namespace

Subscription onClick(EventDispatcher& source, std::function<void()> action)
{
    return answer(source, ButtonEvent::BUTTON_CLICK, std::move(action));
}

Subscription onPressOrClick(EventDispatcher& source, std::function<void()> action)
{
    // Chosen once, when the subscription is made.
    const auto type = AppMetrics::isMobile() ? ButtonEvent::BUTTON_PRESS : ButtonEvent::BUTTON_CLICK;
    return answer(source, type, std::move(action));
}

} // namespace vt
