/*
 * Ends a subscription when its holder is cancelled, destroyed or assigned over, by marking the
 * shared token inactive and then telling it.
 */
#include "platform/base/Subscription.h"

#include <utility>

namespace vt {

namespace {

thread_local std::size_t liveTokens = 0;

} // namespace

Subscription::Token::Token()
{
    ++liveTokens;
}

Subscription::Token::~Token()
{
    --liveTokens;
}

Subscription::Subscription(std::shared_ptr<Token> token)
    : _token(std::move(token))
{
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        // Merely replacing the pointer would leave the old token active for anyone still holding
        // it.
        cancel();
        _token = std::move(other._token);
    }
    return *this;
}

Subscription::~Subscription()
{
    cancel();
}

void Subscription::cancel()
{
    // Emptying the member first makes a repeated or nested cancel() do nothing, while the local
    // pointer keeps the token alive through cancelled().
    if (const auto token = std::exchange(_token, nullptr)) {
        token->_active = false;
        token->cancelled();
    }
}

std::size_t Subscription::liveCount()
{
    return liveTokens;
}

} // namespace vt
