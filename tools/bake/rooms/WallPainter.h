#pragma once

#include "bake/rooms/Studio.h"
#include "bake/rooms/WallLayout.h"

namespace vt::bake {

/// Paints a level's walls: their shadows on the floor, their faces, their tops and what stands on those.
class WallPainter {
public:
    explicit WallPainter(Studio& studio);

    void paint();

private:
    struct Face {
        WallLayout::Edge edge;
        Swatch picture;
    };

    double heightOf(const WallStyle& style) const;
    bool looksAtViewer(const WallLayout::Edge& edge) const;
    std::vector<Face> visibleFaces();

    void paintShadows();
    void paintFace(const Face& face, double low, double high);
    void paintTop(const WallStyle& style);

    Studio& _studio;
    WallLayout _layout;
    std::vector<WallLayout::Edge> _edges;
    double _tallHeight;
};

} // namespace vt::bake
