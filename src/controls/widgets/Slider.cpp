/*
 * Keeps the thumb's place as a fraction of its travel, and derives the value and the widths of
 * both track pieces from it. setValue() and setWidth() only invalidate, and updateDisplayList()
 * then moves the thumb to fit. A drag runs the other way: the thumb moves first, and followThumb()
 * reads the fraction from it.
 */
#include "controls/widgets/Slider.h"

#include "controls/style/Layout.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace vt {

Slider::Slider(BitmapPtr leftTrack, BitmapPtr rightTrack, BitmapPtr thumb)
    : _leftTrack(make<ScaleUI>(std::move(leftTrack)))
    , _rightTrack(make<ScaleUI>(std::move(rightTrack)))
    , _thumb(make<SimpleButton>())
{
    _thumb->setBitmapData(std::move(thumb));
    _thumb->render();
}

void Slider::buildInterface()
{
    VTUI::buildInterface();
    addChild(_leftTrack);
    addChild(_rightTrack);
    Layout::centreDown(*addChild(_thumb), _leftTrack->height());
    _subscriptions += _thumb->listen(ButtonEvent::BUTTON_PRESS, [this](ButtonEvent& event) {
        event.stopPropagation();
        beginDrag();
    });
    invalidateDisplayList();
}

void Slider::setValue(double value)
{
    if (value == this->value())
        return;
    // In a range of 0 to 10, 2.5 is kept as 0.25. Set the limits before the value: changing them
    // later leaves the fraction as it is, and value() shifts.
    _fraction = (value - _minValue) / (_maxValue - _minValue);
    invalidateDisplayList();
}

double Slider::height() const
{
    return std::max(_thumb->height(), _leftTrack->height());
}

void Slider::setWidth(double width)
{
    if (std::exchange(_width, width) != width)
        invalidateDisplayList();
}

void Slider::updateDisplayList(double, double)
{
    drawTracks();
    _thumb->setX(travel() * _fraction);
}

void Slider::drawTracks()
{
    // The pieces meet under the middle of the thumb: with a width of 200 and a thumb of 20 at 0.5,
    // at 10 + 180 * 0.5 = 100.
    _leftTrack->setWidth(_thumb->width() / 2 + travel() * _fraction);
    _leftTrack->render();
    _rightTrack->setWidth(_width - _leftTrack->width());
    _rightTrack->setX(_width - _rightTrack->width());
    _rightTrack->render();
}

void Slider::beginDrag()
{
    // The bounds have no height, which holds the thumb to its line.
    _thumb->startDrag({0, _thumb->y(), travel(), 0});
    _drag.clear();
    // Listening on the stage keeps the drag going when the pointer leaves the thumb.
    _drag += Stage::instance().listen(PointerEvent::MOVE, guarded([this] { followThumb(); }));
    _drag += Stage::instance().listen(PointerEvent::UP, guarded([this] { endDrag(); }));
}

void Slider::followThumb()
{
    _fraction = _thumb->x() / travel();
    // The drag has placed the thumb already, so only the tracks need to follow.
    drawTracks();
    dispatch(Event(CHANGE, true));
}

void Slider::endDrag()
{
    _thumb->stopDrag();
    _drag.clear();
    dispatch(Event(COMPLETE, true));
}

} // namespace vt
