#pragma once

#include "platform/base/AnyValue.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenScope.h"

namespace vt {

/// The base of every screen, panel and control. It is built through hooks, and it collects any number of changes into
/// one redraw on the next frame: properties, then frame, then display list. While idle it costs nothing per frame.
class KelpUI : public Sprite {
public:
    /// Free text for the application.
    const std::string& id() const { return _id; }
    void setId(std::string id) { _id = std::move(id); }

    /// The record that the component shows. Setting it invalidates the properties, also when it is the same.
    const AnyValue& data() const { return _data; }
    void setData(AnyValue data);

    /// The record, or none when it is no T.
    template <class T>
    const T* dataAs() const
    {
        return _data.get<T>();
    }

    /// A change calls enable() or disable(), whose overrides call the base first.
    bool enabled() const { return _isEnabled; }
    void setEnabled(bool enabled);
    virtual void enable() { _isEnabled = true; }
    virtual void disable() { _isEnabled = false; }

    void invalidate();
    void invalidateProperties() { flag(_arePropertiesInvalid); }
    void invalidateFrame() { flag(_isFrameInvalid); }
    void invalidateDisplayList() { flag(_isDisplayInvalid); }

    /// Runs the pending pass now instead of on the next frame.
    void render() { validateNow(true); }

protected:
    void construct() override;

    /// Making a component runs these two, in this order. Overrides call the base first.
    virtual void initialize();
    virtual void buildInterface() { }

    /// Runs once, when the component first joins the stage's tree.
    virtual void initializeStage() { }

    virtual void updateProperties() { }
    /// The frame is the component's bounds in its parent.
    virtual void updateFrame(const Rect& /*frame*/) { }
    virtual void updateDisplayList(double /*unscaledWidth*/, double /*unscaledHeight*/) { }

    void validateNow(bool cancelInvalidations = false);

    /// For what subclasses listen to and schedule. Both end with the component at the latest.
    Subscriptions _subscriptions;
    TweenScope _tweens;

private:
    void flag(bool& isInvalid);

    std::string _id;
    AnyValue _data;
    bool _isEnabled = true;
    bool _arePropertiesInvalid = false;
    bool _isFrameInvalid = false;
    bool _isDisplayInvalid = false;
    Subscription _firstArrival;
    Subscription _nextFrame;
};

} // namespace vt
