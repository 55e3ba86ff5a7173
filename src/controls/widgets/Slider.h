#pragma once

#include "core/ui/VTUI.h"
#include "kelp/controls/buttons/SimpleButton.h"
#include "kelp/display/ScaleUI.h"

namespace vt {

/// A thumb that is dragged along a track, whose two pieces show the filled and the empty part.
class Slider : public VTUI {
public:
    /// Both bubble: one comes with every move of a drag, the other when the thumb is let go.
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> COMPLETE{"complete"};

    Slider(BitmapPtr leftTrack, BitmapPtr rightTrack, BitmapPtr thumb);

    /// The two must differ.
    double minValue() const { return _minValue; }
    double maxValue() const { return _maxValue; }
    void setMinValue(double value) { _minValue = value; }
    void setMaxValue(double value) { _maxValue = value; }

    /// Setting it neither clamps it nor sends an event.
    double value() const { return _minValue + (_maxValue - _minValue) * _fraction; }
    void setValue(double value);

    double width() const override { return _width; }
    double height() const override;
    void setWidth(double width) override;

protected:
    void buildInterface() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    double travel() const { return _width - _thumb->width(); }
    void drawTracks();
    void beginDrag();
    void followThumb();
    void endDrag();

    double _minValue = 0;
    double _maxValue = 1;
    double _fraction = 0.5;
    double _width = 200;
    std::shared_ptr<ScaleUI> _leftTrack;
    std::shared_ptr<ScaleUI> _rightTrack;
    std::shared_ptr<SimpleButton> _thumb;
    Subscriptions _drag;
};

} // namespace vt
