#pragma once

#include "platform/base/AnyValue.h"

#include <string_view>

namespace vt {

/// The name of a notification together with the type of its body, so that the compiler holds senders and receivers to
/// the same one: `static constexpr NotificationName<int> LEVEL_COMPLETE{"LevelComplete"};`. The text is a literal.
template <class Body = void>
struct NotificationName {
    std::string_view text;

    constexpr operator std::string_view() const { return text; }
};

/// A message on its way through the facade.
class Notification {
public:
    Notification() = default;
    explicit Notification(std::string_view name, AnyValue body = {})
        : _name(name)
        , _body(std::move(body))
    {
    }

    std::string_view name() const { return _name; }

    template <class Body>
    bool is(NotificationName<Body> name) const
    {
        return _name == name.text;
    }

    /// The body of a notification that was sent under that name.
    template <class Body>
    const Body& body(NotificationName<Body>) const
    {
        return _body.as<Body>();
    }

private:
    std::string_view _name;
    AnyValue _body;
};

} // namespace vt
