#pragma once

#include "platform/base/Geometry.h"
#include "platform/display/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vt {

class Bitmap;
class Node;

using BitmapPtr = std::shared_ptr<Bitmap>;

/// A picture in main memory. It never changes, so it can be shared freely. The renderer uploads it when it is first
/// drawn, and frees its copy when the bitmap has died.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 8192;

    /// Rows from the top. `density` is how many pixels make one unit of width() and height().
    Bitmap(int columns, int rows, std::vector<Pixel> pixels, double density = 1);
    Bitmap(const Bitmap&) = default;
    Bitmap(Bitmap&&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    Bitmap& operator=(Bitmap&&) = default;
    ~Bitmap();

    /// How many bitmaps have died so far, so that whoever keeps something for each can tell when to look for the dead.
    static std::uint64_t deaths();

    /// From the bytes of a PNG or JPEG file. Throws DataError for a damaged one, or one with a side above MAX_SIDE.
    static BitmapPtr decode(std::string_view bytes);

    /// These two throw DataError for a side above MAX_SIDE, and take a negative one as 0.
    static BitmapPtr filled(int width, int height, Pixel pixel = {});
    static BitmapPtr generate(int width, int height, const std::function<Pixel(int x, int y)>& pixelAt);

    /// What the node shows now from its own origin on, whatever its own position, scale, alpha and visibility, as sharp
    /// as the window shows it. `placement` moves it within the bitmap. Transparent where nothing is being rendered.
    static BitmapPtr snapshot(const Node& node, int width, int height, const Matrix& placement = {});

    int width() const { return _width; }
    int height() const { return _height; }
    Rect rect() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }
    bool isOpaque() const { return _isOpaque; }

    /// The size in pixels, which is the same as above except in a snapshot.
    int columns() const { return _columns; }
    int rows() const { return _rows; }
    /// Empty once the pixels have been released.
    const std::vector<Pixel>& pixels() const { return _pixels; }

    /// Transparent outside the bitmap.
    Pixel pixel(int column, int row) const;

    /// For a picture that is only ever drawn, once the renderer holds it: frees the copy in main memory. The bitmap
    /// keeps its size and draws as before, but from then on reads as transparent. Only its one owner may do it.
    void releasePixels();
    bool hasPixels() const { return !_pixels.empty() || _columns == 0 || _rows == 0; }

    /// A smoothed copy whose sides are multiplied by the factor and cut to whole numbers.
    BitmapPtr scaled(double factor) const;
    BitmapPtr cropped(int left, int top, int width, int height) const;

private:
    int _columns;
    int _rows;
    int _width;
    int _height;
    std::vector<Pixel> _pixels;
    bool _isOpaque;
};

} // namespace vt
