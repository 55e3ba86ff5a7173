#pragma once

#include "platform/render/DrawList.h"

namespace vt {

/// Quads that one draw call can draw.
struct Batch {
    struct State {
        BitmapPtr bitmap;
        bool repeats = false;
        bool isSmooth = true;
        /// Needs the dearer shader: rounded, turned, or a silhouette.
        bool isShaped = false;
        bool isOpaque = false;
        /// None when the quads lie wholly inside their clips.
        std::optional<Rect> clip;

        friend bool operator==(const State&, const State&) = default;
    };

    State state;
    std::vector<const Quad*> quads;
    /// The box around each quad, in pixels.
    std::vector<Rect> areas;
};

/// Whether the quad's outline crosses pixels, so that it has to be smoothed.
bool hasSoftEdges(const Quad& quad);

/// Groups the list into few batches that give the same picture: a quad joins an earlier batch if it overlaps nothing
/// that is drawn in between. Figures and props from different atlases alternate in depth but seldom overlap.
std::vector<Batch> batchesOf(const DrawList& list);

} // namespace vt
