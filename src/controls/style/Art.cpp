/*
 * Looks up bitmaps by name at the app's scale through the shared mediator and wraps them in views
 * or buttons, which are rendered before they are returned.
 */
#include "controls/style/Art.h"

#include "core/ui/AppMetrics.h"
#include "kelp/mvc/mediators/KelpMediator.h"

namespace vt::Art {

BitmapPtr bitmap(std::string_view name)
{
    return KelpMediator::sharedMediator().getBitmapData(name, AppMetrics::appScale());
}

std::shared_ptr<KelpBitmap> picture(std::string_view name, Point pivot)
{
    // The pivot is negated to become an offset: (10, 20) at scale 2 shifts the picture by (-20,
    // -40).
    auto view = make<KelpBitmap>(bitmap(name), true, Size{-pivot.x, -pivot.y}.scale(AppMetrics::appScale()));
    view->render();
    return view;
}

std::shared_ptr<SimpleButton> button(std::string_view name)
{
    auto made = make<SimpleButton>();
    made->setId(std::string(name));
    made->setBitmapData(bitmap(name));
    made->render();
    return made;
}

} // namespace vt::Art
