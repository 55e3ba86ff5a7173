#pragma once

#include "platform/mvc/Notifier.h"

namespace vt {

/// Connects a view to notifications. The facade owns the mediators registered with it, and a mediator holds its view
/// weakly, so a view may own its mediator too.
class Mediator : public Notifier {
public:
    /// The view must have been constructed, as it has in its own hooks.
    explicit Mediator(std::string_view name, Object* viewComponent = nullptr);

    const std::string& mediatorName() const { return _mediatorName; }

    /// The view, or none when there is none, it is gone, or it is no T.
    template <class T = Object>
    T* viewComponent() const
    {
        return dynamic_cast<T*>(_viewComponent.lock().get());
    }

    virtual void setViewComponent(Object* viewComponent);

    /// Asked once, on registration. These two answer with what was declared through on(), which is all that most
    /// mediators need.
    virtual std::vector<std::string_view> listNotificationInterests() const;
    virtual void handleNotification(const Notification& notification);

    virtual void onRegister() { }
    virtual void onRemove() { }

protected:
    /// Declares an interest together with its handler, which takes the body or nothing. For use in constructors:
    /// `on(Notifications::LEVEL_COMPLETE, [this](int seconds) { ... });`
    template <class Body, class Handler>
    void on(NotificationName<Body> name, Handler handler)
    {
        _handlers.emplace_back(name.text, [=]([[maybe_unused]] const Notification& notification) {
            if constexpr (std::is_invocable_v<const Handler&>)
                handler();
            else
                handler(notification.body(name));
        });
    }

private:
    std::string _mediatorName;
    std::weak_ptr<Object> _viewComponent;
    std::vector<std::pair<std::string_view, std::function<void(const Notification&)>>> _handlers;
};

} // namespace vt
