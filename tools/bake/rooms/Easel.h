#pragma once

#include "bake/rooms/Swatches.h"
#include "game/level/LevelData.h"
#include "game/level/Projection.h"

namespace vt::bake {

/// The picture of one room while it is painted, and the strokes that put things into its perspective. Places are in
/// level units, with heights above the floor in the same units.
class Easel {
public:
    explicit Easel(const LevelData& level);

    /// The picture as the game loads it at that density.
    Canvas background(int density) const;

    Canvas& canvas() { return _canvas; }
    Point project(Point place, double height = 0) const;
    /// Pixels to a unit of width or height.
    double scaleAt(double y) const;

    /// Paints the areas, which may overlap, as one level surface.
    void fill(const std::vector<Rect>& areas, double height, const Colour& colour);
    /// The same with a swatch that lies over `span`, and is repeated if the areas reach beyond that.
    void cover(const std::vector<Rect>& areas, double height, const Swatch& swatch, const Rect& span);

    /// Paints a vertical face, across the room or into its depth, from the height `low` to `high`. The swatch spans
    /// the face from one end to the other, and up from the floor by its own height.
    void raise(Point from, Point to, double low, double high, const Swatch& swatch);

    /// Shows a swatch upright, with its bottom centre on the place.
    void stand(const Swatch& swatch, Point place, double height, double size = 1);

    void line(Point from, double fromHeight, Point to, double toHeight, const Colour& colour);

private:
    void traceEdge(Point from, Point to, double height);
    void traceAreas(const std::vector<Rect>& areas, double height);
    double yAtRow(double row, double height, const Rect& within) const;

    /// Fills the traced path with strips that `paintStrips` paints over the path's box.
    template <class PaintStrips>
    void fillWithStrips(PaintStrips paintStrips);

    Projection _projection;
    int _extraRows;
    Canvas _canvas;
};

} // namespace vt::bake
