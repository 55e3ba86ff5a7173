#include "game/assets/SheetPages.h"

#include <algorithm>
#include <utility>

namespace vt {

namespace {

/// Each picture is ringed by a copy of its own edge, so that where smoothing reaches past its border it meets what
/// the border shows, as at the edge of a texture of its own, rather than its neighbour on the page.
constexpr int RIM = 1;

bool isShareable(const Bitmap& picture)
{
    const int columns = picture.columns();
    const int rows = picture.rows();
    constexpr double QUARTER_PAGE = static_cast<double>(SheetPages::SIDE) * SheetPages::SIDE / 4;
    return columns > 0 && rows > 0 && !picture.pixels().empty() && columns == picture.width()
           && rows == picture.height() && static_cast<double>(columns) * rows <= QUARTER_PAGE
           && std::max(columns, rows) + 2 * RIM <= SheetPages::SIDE;
}

std::size_t count(int columns, int rows)
{
    return static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
}

} // namespace

std::vector<BitmapPtr> SheetPages::add(const BitmapPtr& picture, Placed placed)
{
    if (!picture || !isShareable(*picture)) {
        placed(picture, picture ? picture->rect() : Rect{});
        return {picture};
    }

    std::vector<BitmapPtr> ready;
    const int width = picture->columns() + 2 * RIM;
    const int height = picture->rows() + 2 * RIM;
    if (!_waiting.empty() && _shelfEnd + width > SIDE) {
        _shelfTop += _shelfHeight;
        _shelfHeight = 0;
        _shelfEnd = 0;
    }
    if (!_waiting.empty() && _shelfTop + height > SIDE)
        ready = finish();

    const Point corner{static_cast<double>(_shelfEnd + RIM), static_cast<double>(_shelfTop + RIM)};
    _shelfEnd += width;
    _shelfHeight = std::max(_shelfHeight, height);
    _columns = std::max(_columns, _shelfEnd);
    _rows = std::max(_rows, _shelfTop + height);
    _waiting.push_back({std::move(placed), picture->rect().translated(corner)});
    if (_waiting.size() == 1) {
        _first = picture;
    } else {
        // Room for a full page at once: growing by shelves would copy the page each time, and hold two for a moment.
        if (_waiting.size() == 2)
            _pixels.reserve(count(SIDE, SIDE));
        _pixels.resize(count(SIDE, _rows));
        if (_first)
            copy(*std::exchange(_first, nullptr), _waiting.front().area.topLeft());
        copy(*picture, corner);
    }
    return ready;
}

std::vector<BitmapPtr> SheetPages::finish()
{
    const std::vector<Waiting> waiting = std::exchange(_waiting, {});
    BitmapPtr page = std::exchange(_first, nullptr);
    if (!page && !waiting.empty()) {
        // The rows close up to the width that the shelves take; each moves only towards the start.
        for (int row = 1; _columns < SIDE && row < _rows; ++row) {
            const auto from = _pixels.begin() + static_cast<std::ptrdiff_t>(count(SIDE, row));
            std::copy(from, from + _columns, _pixels.begin() + static_cast<std::ptrdiff_t>(count(_columns, row)));
        }
        _pixels.resize(count(_columns, _rows));
        page = std::make_shared<Bitmap>(_columns, _rows, std::exchange(_pixels, {}));
    }
    _pixels.clear();
    _rows = _columns = _shelfTop = _shelfHeight = _shelfEnd = 0;

    if (!page)
        return {};
    for (const Waiting& picture : waiting)
        picture.placed(page, waiting.size() == 1 ? page->rect() : picture.area);
    return {page};
}

void SheetPages::copy(const Bitmap& picture, Point corner)
{
    const int columns = picture.columns();
    const int rows = picture.rows();
    const auto left = static_cast<std::ptrdiff_t>(corner.x);
    const auto top = static_cast<std::ptrdiff_t>(corner.y);
    for (int row = -RIM; row < rows + RIM; ++row) {
        const Pixel* source = picture.pixels().data() + count(columns, std::clamp(row, 0, rows - 1));
        Pixel* target = _pixels.data() + (top + row) * SIDE + left;
        std::copy(source, source + columns, target);
        for (int step = 1; step <= RIM; ++step) {
            target[-step] = source[0];
            target[columns - 1 + step] = source[columns - 1];
        }
    }
}

} // namespace vt
