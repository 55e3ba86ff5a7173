/*
 * Creates bitmaps by filling, by calling a function for each pixel or by rendering a node, and
 * reads them back pixel by pixel. The factories check the size before they allocate, and all of
 * them end in the constructor, which brings the pixel count into line with the size. Pixels lie
 * row after row from the top, an order that generate() and pixel() must share.
 */
#include "platform/display/Bitmap.h"

#include "platform/Runtime.h"
#include "platform/base/DataError.h"
#include "platform/base/Numbers.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/host/IWindow.h"
#include "platform/render/IRenderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace vt {

namespace {

/// The largest offscreen target that every WebGL 2 device offers.
constexpr double MAX_SNAPSHOT_SIDE = 2048;

std::size_t pixelCount(int columns, int rows)
{
    if (columns > Bitmap::MAX_SIDE || rows > Bitmap::MAX_SIDE)
        throw DataError("the bitmap is too large");
    return static_cast<std::size_t>(std::max(columns, 0)) * static_cast<std::size_t>(std::max(rows, 0));
}

std::atomic<std::uint64_t> bitmapDeaths = 0;

} // namespace

// 400 columns at density 2 give a width of 200.
Bitmap::Bitmap(int columns, int rows, std::vector<Pixel> pixels, double density)
    : _columns(std::max(columns, 0))
    , _rows(std::max(rows, 0))
    , _width(roundToInt(_columns / density))
    , _height(roundToInt(_rows / density))
    , _pixels(std::move(pixels))
{
    // Also throws for a side that is too large, and fills up or cuts a vector of another length.
    // Opacity is settled here once, so it outlasts releasePixels().
    _pixels.resize(pixelCount(columns, rows));
    _isOpaque = std::all_of(_pixels.begin(), _pixels.end(), [](Pixel pixel) { return pixel.alpha == 255; });
}

Bitmap::~Bitmap()
{
    // Copies and moved-from bitmaps count as well. Relaxed order is enough for a bare count that
    // guards no other data.
    bitmapDeaths.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t Bitmap::deaths()
{
    return bitmapDeaths.load(std::memory_order_relaxed);
}

BitmapPtr Bitmap::filled(int width, int height, Pixel pixel)
{
    return std::make_shared<Bitmap>(width, height, std::vector<Pixel>(pixelCount(width, height), pixel));
}

BitmapPtr Bitmap::generate(int width, int height, const std::function<Pixel(int, int)>& pixelAt)
{
    std::vector<Pixel> pixels;
    pixels.reserve(pixelCount(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(pixelAt(x, y));
    }
    return std::make_shared<Bitmap>(width, height, std::move(pixels));
}

BitmapPtr Bitmap::snapshot(const Node& node, int width, int height, const Matrix& placement)
{
    IRenderer* renderer = Runtime::current().host().window().renderer();
    if (!renderer || pixelCount(width, height) == 0)
        return filled(width, height);

    // At 1500 by 1000 units the most is 2048 / 1500, about 1.365, so a window of density 2 still
    // gets a 2048 by 1365 target.
    const double affordable = MAX_SNAPSHOT_SIDE / std::max(width, height);
    const double density = std::max(1.0, std::min(Stage::instance().density(), affordable));
    DrawList list{roundToInt(width * density), roundToInt(height * density)};
    const Painter painter = Painter(list, density).transformed(placement);
    // The shadow goes first, so that the content covers it.
    if (node.shadow())
        node.paintContent(painter.shadowed(*node.shadow()));
    node.paintContent(painter);
    return std::make_shared<Bitmap>(list.width, list.height, renderer->drawOffscreen(list), density);
}

Pixel Bitmap::pixel(int column, int row) const
{
    if (column < 0 || column >= _columns || row < 0 || row >= _rows || _pixels.empty())
        return {};
    return _pixels[static_cast<std::size_t>(row) * _columns + column];
}

void Bitmap::releasePixels()
{
    // clear() would keep the memory allocated; swapping with an empty vector gives it back.
    std::vector<Pixel>().swap(_pixels);
}

BitmapPtr Bitmap::cropped(int left, int top, int width, int height) const
{
    // Where the area reaches outside the bitmap, pixel() supplies transparent ones.
    return generate(width, height, [&](int x, int y) { return pixel(left + x, top + y); });
}

} // namespace vt
