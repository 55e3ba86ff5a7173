#pragma once

#include "platform/base/Subscription.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>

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
        // The callbacks are called from a copy of the list. Every frame emits some signals, and most have a few
        // listeners, so a short list is copied without allocating.
        if (_slots.size() <= FEW) {
            std::array<std::weak_ptr<Slot>, FEW> snapshot;
            std::copy(_slots.begin(), _slots.end(), snapshot.begin());
            call(std::span(snapshot).first(_slots.size()), arguments...);
        } else {
            const auto snapshot = _slots;
            call(std::span(snapshot), arguments...);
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

    static constexpr std::size_t FEW = 16;

    static void call(std::span<const std::weak_ptr<Slot>> snapshot, const Arguments&... arguments)
    {
        for (const auto& weak : snapshot) {
            if (const auto slot = weak.lock(); slot && slot->isActive())
                slot->callback(arguments...);
        }
    }

    void forgetDropped()
    {
        std::erase_if(_slots, [](const auto& slot) { return slot.expired(); });
    }

    std::vector<std::weak_ptr<Slot>> _slots;
};

} // namespace vt
