#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/Node.h"

namespace vt {

/// A node that only draws. The pointer on it counts as being on its parent.
class Shape : public Node {
public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    void paintContent(const Painter& painter) const override;

protected:
    Rect contentBounds() const override { return _graphics.bounds(); }
    bool contentContains(Point point) const override { return _graphics.contains(point); }

private:
    Graphics _graphics;
};

} // namespace vt
