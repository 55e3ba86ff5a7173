#pragma once

#include "bake/rooms/RoomStyle.h"

namespace vt::bake {

/// The walls of a level merged into solid shapes, without the seams between the rectangles that they were written as.
class WallLayout {
public:
    /// Walls are painted this much thinner at the back than they block. Their tops rise over the floor behind them,
    /// and whoever stood there would seem to stand on them.
    static constexpr double BACK_CLEARANCE = 16;

    struct Block {
        Rect area;
        const WallStyle* style;
    };

    enum class Side { Front, Back, Left, Right };

    /// A straight stretch of a shape's boundary, from left to right or from back to front.
    struct Edge {
        Point from;
        Point to;
        Side side;
        const WallStyle* style;

        double length() const { return (to - from).length(); }
    };

    /// Where blocks overlap, the later one shows.
    explicit WallLayout(std::vector<Block> blocks);

    const std::vector<Block>& blocks() const { return _blocks; }

    /// Null on open floor.
    const WallStyle* styleAt(Point place) const;

    /// Rectangles that together make up the walls of one style, less a rim of the given width.
    std::vector<Rect> areasOf(const WallStyle& style, double rim = 0) const;

    std::vector<Edge> edges() const;

private:
    const Block* blockAt(Point place) const;
    /// Coordinates between which nothing changes, also within `rim` of a boundary.
    std::vector<double> cutsAcross(double rim) const;
    std::vector<double> cutsInDepth(double rim) const;
    void addEdges(std::vector<Edge>& edges, Side side) const;

    std::vector<Block> _blocks;
};

} // namespace vt::bake
