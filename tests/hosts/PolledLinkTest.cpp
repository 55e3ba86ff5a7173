/*
 * Puts in-memory queues in place of a system's channels to test how the shared link code drains an
 * inbox. One call of deliver takes a limited number of messages and returns whether more may be
 * waiting.
 */
#include "hosts/common/PolledLink.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

namespace vt::test {

namespace {

/// Inboxes that hold any number of messages, which no system's do.
class QueuedLink : public PolledLink {
    class QueuedInbox : public Inbox {
    public:
        explicit QueuedInbox(std::deque<std::string>& queue)
            : _queue(queue)
        {
        }

        std::optional<std::string> take() override
        {
            // An empty result, unlike an empty message, says that nothing is waiting.
            if (_queue.empty())
                return std::nullopt;
            std::string bytes = std::move(_queue.front());
            _queue.pop_front();
            return bytes;
        }

    private:
        std::deque<std::string>& _queue;
    };

    std::unique_ptr<Inbox> open(const std::string& name) override
    {
        // The inbox keeps a reference into the map, which stays valid when other names are added.
        // The queue is made on first use, by whichever of open and transmit comes first.
        return std::make_unique<QueuedInbox>(_queues[name]);
    }
    void transmit(const std::string& name, const std::string& bytes) override { _queues[name].push_back(bytes); }

    std::map<std::string, std::deque<std::string>> _queues;
};

} // namespace

TEST(PolledLink, AFloodIsHeardOverSeveralTicksThatSaySoWhileMoreMayWait)
{
    QueuedLink link;
    std::vector<std::string> received;
    const Subscription connection =
        link.connect("game", [&received](const LinkMessage& message) { received.push_back(message.argument); });
    constexpr std::size_t FLOOD = 20;
    for (std::size_t message = 0; message < FLOOD; ++message)
        link.send("game", {"a", "b", std::to_string(message)});

    // The first call leaves part of the 20 messages and says so; the second takes the rest, ending
    // with number 19.
    EXPECT_TRUE(link.deliver());
    EXPECT_LT(received.size(), FLOOD);
    EXPECT_FALSE(link.deliver());
    ASSERT_EQ(received.size(), FLOOD);
    EXPECT_EQ(received.back(), "19");
    EXPECT_FALSE(link.deliver());
}

} // namespace vt::test
