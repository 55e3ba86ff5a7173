/*
 * Lays the text out only when something asks for its size or paints it, and keeps the layout and
 * the bitmap until a change. Setters drop the layout when the lines may differ, and layout() drops
 * the bitmap whenever it sets new lines. Range colours leave the measures alone, so they drop only
 * the bitmap.
 */
#include "platform/display/TextField.h"

#include "platform/display/FontLibrary.h"
#include "platform/display/Painter.h"

#include <algorithm>

namespace vt {

TextField::TextField(TextFormat format)
    : _format(std::move(format))
{
}

void TextField::setText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    // Their offsets count bytes of the old text.
    _ranges.clear();
    invalidateLayout();
}

void TextField::setFormat(TextFormat format)
{
    if (format == _format)
        return;
    _format = std::move(format);
    invalidateLayout();
}

void TextField::setTextColor(Color color)
{
    TextFormat format = _format;
    format.color = color;
    setFormat(std::move(format));
}

void TextField::setLetterSpacing(double spacing)
{
    _format.letterSpacing = spacing;
    invalidateLayout();
}

void TextField::setRangeColor(Color color, std::size_t begin, std::size_t end)
{
    _ranges.push_back({begin, end, color});
    _raster = {};
}

Color TextField::colorAt(std::size_t offset) const
{
    // The newest range wins: after red on 0 to 10 and blue on 4 to 6, offset 5 is blue and 7 is
    // red.
    const auto newest = std::find_if(_ranges.rbegin(), _ranges.rend(), [offset](const ColoredRange& range) {
        return offset >= range.begin && offset < range.end;
    });
    return newest == _ranges.rend() ? _format.color : newest->color;
}

void TextField::setWordWrap(bool wraps)
{
    _wordWrap = wraps;
    invalidateLayout();
}

void TextField::setAutoSize(AutoSize autoSize)
{
    _autoSize = autoSize;
}

void TextField::setWidth(double width)
{
    // Without wrapping, the lines do not depend on the box.
    if (_wordWrap && width != _boxWidth)
        invalidateLayout();
    _boxWidth = std::max(width, 0.0);
}

void TextField::setHeight(double height)
{
    _boxHeight = std::max(height, 0.0);
}

Rect TextField::textBounds() const
{
    const Rect room = contentBounds().inflated(-GUTTER);
    const double top = _isCenteredVertically ? (room.height - textHeight()) / 2 : 0;
    // In a box 100 wide the room is 96 from x = 2, so centred text 40 wide starts at 2 + 56 / 2 =
    // 30.
    return {room.x + _format.indent(room.width - textWidth()), room.y + top, textWidth(), textHeight()};
}

void TextField::paintContent(const Painter& painter) const
{
    // Comes before the density check, since it empties the raster when it sets new lines.
    const TextLayout& lines = layout();
    if (_raster.density != painter.density())
        _raster = TextRaster::of(lines, _format, painter.density(), [this](std::size_t at) { return colorAt(at); });
    if (_raster.bitmap)
        painter.drawSharp(_raster.bitmap, textBounds().topLeft() + _raster.offset);
}

Rect TextField::contentBounds() const
{
    if (_autoSize == AutoSize::None)
        return {0, 0, _boxWidth, _boxHeight};

    // An empty field stays one line high, so that what is laid out below it does not jump when the text comes.
    const double height = std::max(textHeight(), TextLayout::LINE_HEIGHT * _format.size) + 2 * GUTTER;
    const double width = _wordWrap ? _boxWidth : textWidth() + 2 * GUTTER;
    // Centred, the box grows about the middle of the width that was set: at 100, a text 36 wide
    // gives a box of 40 that starts at 30.
    return {_autoSize == AutoSize::Center ? (_boxWidth - width) / 2 : 0, 0, width, height};
}

const TextLayout& TextField::layout() const
{
    const int revision = FontLibrary::instance().revision();
    // The measures come from the library's faces, so a new revision also sets the lines anew.
    if (!_layout || _fontRevision != revision) {
        _layout = TextLayout::of(_text, _format, _wordWrap ? std::optional(_boxWidth - 2 * GUTTER) : std::nullopt);
        _fontRevision = revision;
        _raster = {};
    }
    return *_layout;
}

void TextField::invalidateLayout()
{
    _layout.reset();
}

} // namespace vt
