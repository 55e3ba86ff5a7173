#pragma once

#include "bake/cast/Figure.h"
#include "bake/cast/Motion.h"
#include "bake/common/Task.h"

namespace vt::bake {

/// One member of the cast with all that they can do. Gives any frame of any action as vectors.
class Role {
public:
    /// All frames of all roles share this box, whose origin is the point between the feet.
    static constexpr Rect FRAME_BOX{-110, -236, 220, 260};

    struct Action {
        std::string id;
        int frameCount = 1;

        /// For how many frames each drawing stays.
        int hold = 1;
        std::vector<Motion> motions;
    };

    /// Reads NAME.svg and the files that everyone shares from the folder. Throws BakeError.
    Role(Task& task, const Path& folder, const std::string& name);

    const Path& drawingFile() const { return _drawingFile; }
    const std::vector<Action>& actions() const { return _actions; }

    /// Throws BakeError for an action that the role does not have.
    const Action& action(std::string_view id) const;

    /// The figure in one frame's pose, before inking. Throws BakeError.
    Piece posed(const Action& action, int frame) const;

    /// The frame as an SVG document the size of FRAME_BOX; frames that look alike give the same text.
    std::string frameSvg(const Action& action, int frame) const;

private:
    Path _drawingFile;
    std::vector<Action> _actions;
    Figure _figure;
};

} // namespace vt::bake
