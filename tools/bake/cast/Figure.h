#pragma once

#include "bake/cast/Piece.h"
#include "platform/data/Xml.h"

#include <map>

namespace vt::bake {

/// One person's drawing: a model sheet with a group for each view, made of pieces that name their bones.
/// art/cast/README.md describes the format.
class Figure {
public:
    /// `parts` is the drawing of the hands, eyes and other things that everyone may use. Throws DataError.
    Figure(const Xml& drawing, const Xml& parts);

    /// Throws DataError for a view that was not drawn.
    const Piece& view(const std::string& name) const;

private:
    std::map<std::string, Piece> _views;
};

} // namespace vt::bake
