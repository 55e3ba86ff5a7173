#pragma once

#include "kelp/display/NineSliceAxis.h"
#include "platform/display/NineSlice.h"

#include <cmath>
#include <optional>

namespace vt {

/// Gives a component a nine-sliced picture of any size; the panel and the button are both this. The picture is never
/// stretched as a whole: a scale changes the size, and it is drawn again at that.
template <class Component>
class NineSliced : public Component {
public:
    /// Without an inner rectangle, 30% of each side is border. A width or height of 0 is the picture's own.
    explicit NineSliced(BitmapPtr source, std::optional<Rect> innerRect = {}, double width = 0, double height = 0,
                        bool smooth = false)
        : _isSmooth(smooth)
    {
        setSource(std::move(source));
        if (innerRect)
            setInnerRect(*innerRect);
        setMinimumValues();
        _across.setDefaultLength(width > 0 ? width : _source->width());
        _down.setDefaultLength(height > 0 ? height : _source->height());
    }

    double width() const override { return _across.length(); }
    double height() const override { return _down.length(); }
    void setWidth(double width) override { resize(_across, width); }
    void setHeight(double height) override { resize(_down, height); }

    int defaultWidth() const { return _across.defaultLength(); }
    int defaultHeight() const { return _down.defaultLength(); }

    /// A raised minimum holds until the next properties pass.
    int minWidth() const { return _across.minimum(); }
    int minHeight() const { return _down.minimum(); }
    void setMinWidth(double width) { _across.raiseMinimum(width); }
    void setMinHeight(double height) { _down.raiseMinimum(height); }

    double scaleX() const override { return _across.scale(); }
    double scaleY() const override { return _down.scale(); }
    void setScaleX(double scale) override { setWidth(defaultWidth() * scale); }
    void setScaleY(double scale) override { setHeight(defaultHeight() * scale); }

    /// The part of the picture that stretches.
    const Rect& innerRect() const { return _innerRect; }
    void setInnerRect(const Rect& rect)
    {
        _innerRect = rect;
        _across.setBorder(_source->width() - rect.width);
        _down.setBorder(_source->height() - rect.height);
        this->invalidateProperties();
        this->invalidateDisplayList();
    }

    bool smooth() const { return _isSmooth; }
    void setSmooth(bool smooth)
    {
        _isSmooth = smooth;
        this->invalidateDisplayList();
    }

    void setMinimumValues()
    {
        _across.resetMinimum();
        _down.resetMinimum();
    }

protected:
    const BitmapPtr& source() const { return _source; }

    /// Also goes back to the default inner rectangle.
    void setSource(BitmapPtr source)
    {
        constexpr double DEFAULT_BORDER_SHARE = 0.3;
        _source = std::move(source);
        const Rect whole = _source->rect();
        const double left = std::floor(whole.width * DEFAULT_BORDER_SHARE);
        const double top = std::floor(whole.height * DEFAULT_BORDER_SHARE);
        setInnerRect({left, top, whole.width - 2 * left, whole.height - 2 * top});
    }

    void updateProperties() override { setMinimumValues(); }

    void updateDisplayList(double, double) override
    {
        this->graphics().clear();
        drawNineSlice(this->graphics(), _source, width(), height(), _innerRect, _isSmooth);
    }

    NineSliceAxis _across;
    NineSliceAxis _down;

private:
    void resize(NineSliceAxis& axis, double length)
    {
        axis.setLength(length);
        this->invalidateDisplayList();
    }

    BitmapPtr _source;
    Rect _innerRect;
    bool _isSmooth;
};

} // namespace vt
