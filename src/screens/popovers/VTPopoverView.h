#pragma once

#include "core/mediators/VTPopoverMediator.h"
#include "core/ui/VTScaleUI.h"
#include "core/ui/VTView.h"
#include "kelp/geom/Size.h"
#include "platform/display/TextField.h"

namespace vt {

/// The base of every popover: it dims the screen, takes every click meant for what lies beneath, and shows one centred
/// panel. From the start of its exit until its next entry, none of its controls can be worked.
class VTPopoverView : public VTView {
public:
    static constexpr double EXIT_TIME = 0.3;

    explicit VTPopoverView(double backgroundAlpha = 0.8);

    void animateIn(double delay) override;
    double animateOut() override;
    void release() override;

protected:
    void buildInterface() override;

    /// Makes the panel. The size is that of the reference layout.
    VTScaleUI& buildContent(Size size);
    VTScaleUI& content() const { return *_popoverContent; }
    double contentWidth() const { return _popoverContent ? _popoverContent->width() : 0; }
    double contentHeight() const { return _popoverContent ? _popoverContent->height() : 0; }

    /// Adds the node to the panel, centred across it, with its top at a height of the reference layout.
    template <class T>
    std::shared_ptr<T> addCentred(std::shared_ptr<T> node, double y)
    {
        placeOnPanel(node, y);
        return node;
    }

    std::shared_ptr<TextField> addTitle(std::string text, double y = 25);

    /// The round button on the panel's top-right corner.
    void addCloseButton(VTPopoverMediator& mediator);

private:
    void placeOnPanel(const NodePtr& node, double y);

    double _backgroundAlpha;
    std::shared_ptr<VTScaleUI> _popoverContent;
    TweenScope _transition;
};

} // namespace vt
