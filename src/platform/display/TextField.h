#pragma once

#include "platform/display/Node.h"
#include "platform/display/TextRaster.h"

namespace vt {

/// UTF-8 text in a box, 100 x 100 at first. The box places and wraps the text and takes the pointer for its parent,
/// but does not cut off what is too long for it.
class TextField : public Node {
public:
    /// Between the box and the text, on every side.
    static constexpr double GUTTER = 2;

    /// Which point of the box stays when it takes the size of its text. A box that wraps keeps its width.
    enum class AutoSize { None, Left, Center };

    explicit TextField(TextFormat format = {});

    const std::string& text() const { return _text; }
    /// A different text also drops the coloured ranges.
    void setText(std::string text);

    /// Applies to the whole text, present and future.
    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    void setTextColor(Color color);
    void setLetterSpacing(double spacing);

    /// Colours the text from byte `begin` up to, but without, byte `end`, as std::string::find() counts.
    void setRangeColor(Color color, std::size_t begin, std::size_t end = std::string::npos);
    Color colorAt(std::size_t offset) const;

    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wraps);

    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize);

    /// Whether the text stands midway between the top and the bottom of the box instead of at the top.
    void setCenteredVertically(bool centered) { _isCenteredVertically = centered; }

    /// These resize the box; they do not stretch the text.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The size of the text alone, without the gutters; 0 for an empty one.
    double textWidth() const { return layout().width; }
    double textHeight() const { return layout().height; }
    int numLines() const { return static_cast<int>(layout().lines.size()); }

    /// Where the text lies, in the field's coordinates.
    Rect textBounds() const;

    void paintContent(const Painter& painter) const override;

protected:
    Rect contentBounds() const override;

private:
    struct ColoredRange {
        std::size_t begin;
        std::size_t end;
        Color color;
    };

    const TextLayout& layout() const;
    void invalidateLayout();

    std::string _text;
    TextFormat _format;
    std::vector<ColoredRange> _ranges;
    double _boxWidth = 100;
    double _boxHeight = 100;
    AutoSize _autoSize = AutoSize::None;
    bool _wordWrap = false;
    bool _isCenteredVertically = false;

    mutable std::optional<TextLayout> _layout;
    mutable int _fontRevision = 0;
    mutable TextRaster _raster;
};

} // namespace vt
