/*
 * Answers from the shared application and the stage, with not mobile and scale 1 as the fallbacks
 * while there is no application. The width and height come straight from the Stage instance.
 */
#include "core/ui/AppMetrics.h"

#include "core/VTApplication.h"
#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"

namespace vt {

bool AppMetrics::isMobile()
{
    const VTApplication* application = VTApplication::sharedApplication();
    return application && application->isMobile();
}

double AppMetrics::appScale()
{
    const VTApplication* application = VTApplication::sharedApplication();
    return application ? application->appScale() : 1;
}

int AppMetrics::stageWidth()
{
    return Stage::instance().stageWidth();
}

int AppMetrics::stageHeight()
{
    return Stage::instance().stageHeight();
}

int AppMetrics::scaled(double length)
{
    // The fraction is dropped, not rounded: at scale 1.5 a length of 33 gives 49.5 and so 49.
    return truncate(length * appScale());
}

} // namespace vt
