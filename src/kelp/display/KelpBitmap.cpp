/*
 * Draws one bitmap, gathering changes behind a single frame listener that render() cancels, so the
 * next change can book a new one.
 */
#include "kelp/display/KelpBitmap.h"

#include "platform/Runtime.h"
#include "platform/base/Numbers.h"

namespace vt {

KelpBitmap::KelpBitmap(BitmapPtr bitmap, bool smoothing, Size contentOffset)
    : _bitmap(std::move(bitmap))
    , _isSmooth(smoothing)
    , _contentOffset(contentOffset)
{
    invalidate();
}

void KelpBitmap::setPixelSnapping(bool snaps)
{
    _snapsToPixels = snaps;
    // Applies the new setting to the current position. Fractions already cut do not return when
    // snapping is turned off.
    setPosition(position());
}

double KelpBitmap::snapped(double coordinate) const
{
    return _snapsToPixels ? truncate(coordinate) : coordinate;
}

void KelpBitmap::invalidate()
{
    if (!_nextFrame)
        _nextFrame = Runtime::current().frameEvent().listen([this] { render(); });
}

void KelpBitmap::render()
{
    _nextFrame.cancel();
    graphics().clear();
    graphics().drawBitmap(_bitmap, {_contentOffset.width, _contentOffset.height}, _isSmooth);
}

} // namespace vt
