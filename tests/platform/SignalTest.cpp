#include "platform/base/Signal.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vt::test {

// A signal copies a short list of listeners in one way and a long one in another; both must keep the same promises.
class SignalOf : public testing::TestWithParam<int> {
protected:
    /// Listeners that only count their calls, so that the signal holds as many as the case asks.
    void addBystanders(Signal<int>& signal)
    {
        for (int index = 0; index < GetParam(); ++index)
            _held += signal.listen([this](int) { ++_bystanderCalls; });
    }

    Subscriptions _held;
    int _bystanderCalls = 0;
};

TEST_P(SignalOf, ListenersAddedDuringAnEmissionWaitAndDroppedOnesAreNotCalled)
{
    Signal<int> signal;
    std::vector<std::string> heard;
    Subscription late;
    Subscription dropped;
    _held += signal.listen([&](int value) {
        heard.push_back("first " + std::to_string(value));
        dropped.cancel();
        if (!late)
            late = signal.listen([&](int later) { heard.push_back("late " + std::to_string(later)); });
    });
    dropped = signal.listen([&](int value) { heard.push_back("dropped " + std::to_string(value)); });
    addBystanders(signal);

    signal.emit(1);
    signal.emit(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
    EXPECT_EQ(_bystanderCalls, 2 * GetParam());
}

TEST_P(SignalOf, AListenerMayDestroyTheSignal)
{
    auto signal = std::make_unique<Signal<int>>();
    int calls = 0;
    _held += signal->listen([&](int) {
        ++calls;
        signal.reset();
    });
    addBystanders(*signal);
    signal->emit(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Listeners, SignalOf, testing::Values(2, 40));

} // namespace vt::test
