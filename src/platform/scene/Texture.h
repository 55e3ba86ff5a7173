#pragma once

#include "platform/display/Graphics.h"

namespace vt {

/// A picture for the scene: a bitmap, or a region of one. A plain value that keeps its bitmap alive.
class Texture {
public:
    /// The empty texture, which shows nothing.
    Texture() = default;
    explicit Texture(BitmapPtr bitmap);

    /// `frame` is the whole picture before its clear margins were trimmed off, seen from the region's top-left corner.
    Texture(BitmapPtr bitmap, const Rect& region, const Rect& frame);

    explicit operator bool() const { return _bitmap != nullptr; }

    /// With the trimmed margins.
    double width() const { return _frame.width; }
    double height() const { return _frame.height; }

    const BitmapPtr& bitmap() const { return _bitmap; }
    const Rect& region() const { return _region; }

    /// What draws the picture with its top-left corner at the origin.
    Graphics::Box box() const;

    friend bool operator==(const Texture&, const Texture&) = default;

private:
    BitmapPtr _bitmap;
    Rect _region;
    Rect _frame;
};

} // namespace vt
