#pragma once

#include "bake/common/Canvas.h"
#include "bake/common/Task.h"

namespace vt::bake {

/// A drawing, ready to be rendered at any size. It belongs to the thread that made it.
class Svg {
public:
    /// Both expand the drawing's references, and throw BakeError for a broken one. `origin` names the text in errors.
    static Svg load(Task& task, const Path& file);
    static Svg parse(Task& task, std::string_view text, const Path& origin);

    /// The size at density 1.
    double width() const { return _size.x; }
    double height() const { return _size.y; }

    /// A picture of exactly `density` times the size, which is first rounded up to whole pixels.
    Canvas render(int density) const;

    /// Stretches the drawing over a box of the canvas's current coordinates.
    void draw(Canvas& canvas, const Rect& box) const;

private:
    struct Document;

    std::shared_ptr<Document> _document;
    Point _size;
    Path _origin;
};

} // namespace vt::bake
