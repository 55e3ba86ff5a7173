#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vt {

/// Keeps something going (a listener, a request, a sound's completion) for as long as it is held. The source keeps
/// only a weak reference to the token, so either side may go first.
class [[nodiscard]] Subscription {
public:
    /// What a source stores weakly. A source that must act on cancellation overrides cancelled().
    class Token {
    public:
        Token();
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        virtual ~Token();

        /// False once the subscription was dropped, even while a dispatch in progress still holds the token.
        bool isActive() const { return _active; }

    private:
        friend class Subscription;
        virtual void cancelled() { }

        bool _active = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Token> token);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void cancel();
    explicit operator bool() const { return _token != nullptr; }

    /// How many subscriptions this thread has alive.
    static std::size_t liveCount();

private:
    std::shared_ptr<Token> _token;
};

/// Subscriptions that end together: `_subscriptions += button->listen(...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { _held.push_back(std::move(subscription)); }
    void clear() { _held.clear(); }
    bool isEmpty() const { return _held.empty(); }

private:
    std::vector<Subscription> _held;
};

} // namespace vt
