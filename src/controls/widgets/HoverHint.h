#pragma once

#include "kelp/controls/buttons/SimpleButton.h"
#include "kelp/display/KelpBitmap.h"

namespace vt {

/// Shows a picture on top of a view while the mouse is over one of its buttons. Phones have neither hover nor hint
/// art, and there it does nothing. Dropping it takes the picture away at once.
class HoverHint {
public:
    struct Look {
        std::string_view picture;
        /// The point of the picture that lies at the anchor.
        Point pivot;
        /// From the button's top-left corner, wherever that is when the hint first shows.
        Point anchor;
    };

    /// The view owns the hint and the button.
    HoverHint(Sprite& view, SimpleButton& button, const Look& look);
    ~HoverHint();

private:
    void show(Sprite& view, const SimpleButton& button);
    void hide();

    Look _look;
    std::shared_ptr<KelpBitmap> _picture;
    Subscriptions _subscriptions;
    TweenScope _tweens;
};

} // namespace vt
