#pragma once

#include "platform/display/Bitmap.h"

namespace vt {

/// What a box is filled with: a colour, or a bitmap whose edge pixels continue beyond it unless it repeats.
struct Fill {
    Color color = 0xFFFFFF;
    double alpha = 1;
    BitmapPtr bitmap;
    /// From the bitmap's coordinates to the node's.
    Matrix placement;
    bool repeats = false;
    bool isSmooth = true;

    static Fill solid(Color color, double alpha = 1);

    /// The bitmap with its top-left corner at the origin given.
    static Fill picture(BitmapPtr bitmap, Point origin = {}, bool isSmooth = true);
    static Fill tiled(BitmapPtr bitmap, Point origin = {});

    /// The part `source` of the bitmap, stretched over `target`.
    static Fill stretched(BitmapPtr bitmap, const Rect& source, const Rect& target, bool isSmooth = true);
};

/// A node's own drawing: filled boxes, the first at the bottom. Even a fully transparent one takes the pointer.
class Graphics {
public:
    struct Box {
        Rect rect;
        double cornerRadius = 0;
        Fill fill;
    };

    void clear() { _boxes.clear(); }

    void drawRect(const Rect& rect, Fill fill);
    void drawRoundRect(const Rect& rect, double cornerRadius, Fill fill);
    void drawCircle(Point centre, double radius, Fill fill);

    /// The whole bitmap at its own size; nothing for none.
    void drawBitmap(const BitmapPtr& bitmap, Point origin = {}, bool isSmooth = true);

    const std::vector<Box>& boxes() const { return _boxes; }
    Rect bounds() const;
    bool contains(Point point) const;

private:
    std::vector<Box> _boxes;
};

} // namespace vt
