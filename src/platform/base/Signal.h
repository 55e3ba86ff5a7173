#pragma once

#include "platform/base/Subscription.h"

#include <functional>

namespace vt {

/// A list of callbacks, called in the order in which they subscribed. A callback may subscribe, unsubscribe or destroy
/// the signal: those added during an emission wait for the next one, and those dropped are not called any more.
template <class... Arguments>
class Signal {
public:
    using Callback = std::function<void(Arguments...)>;

    Subscription listen(Callback callback)
    {
        forgetDropped();
        auto slot = std::make_shared<Slot>();
        slot->callback = std::move(callback);
        _slots.push_back(slot);
        return Subscription(std::move(slot));
    }

    void emit(Arguments... arguments)
    {
        forgetDropped();
        const auto snapshot = _slots;
        for (const auto& weak : snapshot) {
            if (const auto slot = weak.lock(); slot && slot->isActive())
                slot->callback(arguments...);
        }
    }

    std::size_t listenerCount()
    {
        forgetDropped();
        return _slots.size();
    }

private:
    struct Slot : Subscription::Token {
        Callback callback;
    };

    void forgetDropped()
    {
        std::erase_if(_slots, [](const auto& slot) { return slot.expired(); });
    }

    std::vector<std::weak_ptr<Slot>> _slots;
};

} // namespace vt
