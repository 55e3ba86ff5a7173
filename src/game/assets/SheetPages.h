#pragma once

#include "platform/base/Geometry.h"
#include "platform/display/Bitmap.h"

#include <functional>
#include <vector>

namespace vt {

/// Lays the pages of sprite sheets that load together side by side on shared pages, as they come. The renderer draws
/// a batch from only a few pictures, so a stage whose people come from a dozen pages of their own would otherwise take
/// a draw call for every few of them.
class SheetPages {
public:
    /// Where a picture went: the page that holds it and the area that it takes there.
    using Placed = std::function<void(const BitmapPtr& page, const Rect& area)>;

    /// The side of a shared page, which every device can hold as one texture. A larger page would draw a busy stage in
    /// fewer batches, but a page and its texture are both in memory for a moment as it is made.
    static constexpr int SIDE = 2048;

    /// A picture that covers more than a quarter of a page, or that lacks its pixels, keeps its own bitmap and is
    /// placed at once. The others are copied onto the open page, which is made and placed when the next one does not
    /// fit there, or at finish(). Returns what is ready now: that picture of its own, or the page that closed.
    std::vector<BitmapPtr> add(const BitmapPtr& picture, Placed placed);

    /// Places the open page, and returns it. A page of only one picture would only waste memory, so that one stays
    /// on its own bitmap.
    std::vector<BitmapPtr> finish();

private:
    struct Waiting {
        Placed placed;
        Rect area;
    };

    void copy(const Bitmap& picture, Point corner);

    /// SIDE pixels a row, for as many rows as the shelves take so far.
    std::vector<Pixel> _pixels;
    int _rows = 0;
    int _columns = 0;
    int _shelfTop = 0;
    int _shelfHeight = 0;
    int _shelfEnd = 0;
    std::vector<Waiting> _waiting;
    /// The first picture of the open page, copied only when a second one comes.
    BitmapPtr _first;
};

} // namespace vt
