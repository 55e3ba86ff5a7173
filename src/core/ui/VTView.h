#pragma once

#include "core/mediators/VTMediator.h"
#include "core/ui/VTUI.h"

namespace vt {

/// The base of every screen, popover and full-screen layer. The shell asks the view that leaves for animateOut(), and
/// gives the time that takes to animateIn() of the one that comes.
class VTView : public VTUI {
public:
    /// The part of the stage that every screen has, against which layouts are placed: 960 x 550 at the application's
    /// scale, centred. Empty for a view that was built while the application had no stage.
    const Rect& centreFrame() const { return _centreFrame; }

    /// Starts the entry after so many seconds.
    virtual void animateIn(double /*delay*/) { }

    /// Starts the exit and gives its length in seconds. The base leaves its parent at once.
    virtual double animateOut();

protected:
    void initialize() override;

    /// Makes this the view of the mediator registered under the name. None when there is no such mediator, and the
    /// view then makes its own.
    template <class T = VTMediator>
    std::shared_ptr<T> retrieveMediator(std::string_view name)
    {
        auto mediator = Facade::instance().retrieveMediator<T>(name);
        if (mediator)
            mediator->setViewComponent(this);
        return mediator;
    }

    /// The same, but makes and registers the mediator when this is the first view of its kind.
    template <class T>
    std::shared_ptr<T> bindMediator(std::string_view name)
    {
        auto mediator = retrieveMediator<T>(name);
        if (!mediator)
            mediator = make<T>(name, this);
        _boundMediator = mediator;
        return mediator;
    }

    /// Leaves that mediator registered without a view, unless a newer view has taken it over.
    void unbindMediator();

private:
    Rect _centreFrame;
    std::weak_ptr<Mediator> _boundMediator;
};

} // namespace vt
