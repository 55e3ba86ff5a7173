#pragma once

#include "bake/cast/Piece.h"

namespace vt::bake {

/// Writes a posed figure as SVG, adding the outlines, shades and highlights. Doing that after posing keeps
/// the light at the upper left however a limb is turned, and the same for everyone.
class Inker {
public:
    /// A document that shows the box. Throws DataError for a colour that it cannot shade.
    static std::string ink(const Piece& figure, const Rect& box);

private:
    enum class Light { Plain, Shaded, Bright };

    Inker() = default;

    void draw(const Piece& piece, Light light);
    void drawFinished(const Piece& piece, Light light);
    void drawSurface(const Piece& piece, const std::string& id, Light light);
    void paint(const std::string& element, const Paint& paint, Light light);
    void beginClip(const std::string& shapeId, Point offset);
    std::string newId();

    int _idCount = 0;
    std::string _svg;
};

} // namespace vt::bake
