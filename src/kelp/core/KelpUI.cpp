/*
 * Drives a component from construction through its redraws. Invalidating sets a flag and books one
 * frame listener, and validateNow() then runs the hooks whose flags are set.
 */
#include "kelp/core/KelpUI.h"

#include "platform/Runtime.h"

namespace vt {

namespace {

double unscaledLength(double length, double scale)
{
    // A length of 200 at scale 2 gives 100; scale 0 gives 0 instead of a division by zero.
    return scale == 0 ? 0 : length / scale;
}

} // namespace

void KelpUI::construct()
{
    Sprite::construct();
    initialize();
    buildInterface();
}

void KelpUI::initialize()
{
    _firstArrival = listen(ADDED_TO_STAGE, [this] {
        _firstArrival.cancel();
        initializeStage();
    });
}

void KelpUI::setData(AnyValue data)
{
    _data = std::move(data);
    invalidateProperties();
}

void KelpUI::setEnabled(bool enabled)
{
    if (std::exchange(_isEnabled, enabled) == enabled)
        return;
    if (enabled)
        enable();
    else
        disable();
}

void KelpUI::invalidate()
{
    invalidateProperties();
    invalidateFrame();
    invalidateDisplayList();
}

void KelpUI::flag(bool& isInvalid)
{
    isInvalid = true;
    // The shared pointer keeps the component alive until render() returns, even if a hook drops
    // the last other reference.
    if (!_nextFrame)
        _nextFrame = Runtime::current().frameEvent().listen([this] { shared(*this)->render(); });
}

void KelpUI::validateNow(bool cancelInvalidations)
{
    if (cancelInvalidations)
        _nextFrame.cancel();

    // Flags are cleared before their hooks run, so an invalidation made inside a hook is kept.
    // Bounds are read afterwards, to include what updateProperties() changed.
    if (std::exchange(_arePropertiesInvalid, false))
        updateProperties();
    if (!_isFrameInvalid && !_isDisplayInvalid)
        return;

    const Rect frame = bounds();
    if (std::exchange(_isFrameInvalid, false))
        updateFrame(frame);
    if (std::exchange(_isDisplayInvalid, false))
        updateDisplayList(unscaledLength(frame.width, scaleX()), unscaledLength(frame.height, scaleY()));
}

} // namespace vt
