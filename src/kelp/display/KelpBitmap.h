#pragma once

#include "kelp/geom/Size.h"
#include "platform/display/Shape.h"

namespace vt {

/// A light view of one bitmap at its own size, with its top-left corner at the content offset. Like a component, it
/// draws on the next frame, once, however much has changed.
class KelpBitmap : public Shape {
public:
    explicit KelpBitmap(BitmapPtr bitmap = nullptr, bool smoothing = true, Size contentOffset = {});

    void setX(double x) override { Shape::setX(snapped(x)); }
    void setY(double y) override { Shape::setY(snapped(y)); }

    /// The bitmap's own size, whatever the scale.
    double width() const override { return _bitmap ? _bitmap->width() : Shape::width(); }
    double height() const override { return _bitmap ? _bitmap->height() : Shape::height(); }

    const BitmapPtr& bitmapData() const { return _bitmap; }
    void setBitmapData(BitmapPtr bitmap) { change(_bitmap, std::move(bitmap)); }

    bool smoothing() const { return _isSmooth; }
    void setSmoothing(bool smoothing) { change(_isSmooth, smoothing); }

    Size contentOffset() const { return _contentOffset; }
    void setContentOffset(Size offset) { change(_contentOffset, offset); }

    /// While on, as it is at first, x and y are cut to whole numbers.
    bool pixelSnapping() const { return _snapsToPixels; }
    void setPixelSnapping(bool snaps);

    void invalidate();

    /// Draws now instead of on the next frame.
    void render();

private:
    using Shape::graphics;

    double snapped(double coordinate) const;

    template <class Value>
    void change(Value& field, Value value)
    {
        if (field == value)
            return;
        field = std::move(value);
        invalidate();
    }

    BitmapPtr _bitmap;
    bool _isSmooth;
    Size _contentOffset;
    bool _snapsToPixels = true;
    Subscription _nextFrame;
};

} // namespace vt
