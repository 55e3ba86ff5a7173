#pragma once

#include "bake/cast/Limb.h"
#include "bake/cast/Piece.h"
#include "bake/cast/Pose.h"
#include "bake/cast/Viewpoint.h"

namespace vt::bake {

/// Puts one view of a figure into a pose. All measurements come from where the drawing has its joints: arms swing
/// from the shoulders, and legs reach for wherever the motion puts the feet.
class Skeleton {
public:
    Skeleton(const Piece& drawing, const Viewpoint& viewpoint, const Pose& pose);

    /// The drawing with every piece in its place and every switch decided.
    Piece posed() const;

private:
    Piece posed(const Piece& piece, const Warp& parent) const;
    const Piece& chosenChild(const Piece& piece) const;
    Warp warpOf(const Piece& piece, const Warp& parent) const;

    Point joint(const std::string& bone) const;
    Point shift(const std::string& bone) const;
    double angle(const std::string& bone) const;
    Matrix ownMove(const std::string& bone, Point pivot) const;
    Matrix body() const;
    Matrix foot(char side) const;
    Matrix hand(char side) const;
    Limb arm(char side) const;
    Limb leg(char side) const;
    Warp skirt(const Piece& piece) const;
    Point outward(const std::string& bone) const;

    const Piece& _drawing;
    const Viewpoint& _viewpoint;
    const Pose& _pose;
};

} // namespace vt::bake
