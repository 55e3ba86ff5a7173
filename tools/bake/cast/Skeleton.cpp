/*
 * Moves each point of a drawing to where a pose puts it. The tree is walked from the top with a
 * warp that pieces without a bone inherit, while named bones work out their own from the drawing's
 * joints and the pose. Body and feet are placed independently; arms hang from the body, hands
 * follow the arms, and legs are fitted between hips and ankles. The skirt then follows the knees.
 * Nothing is stored between these steps, so each can be called by itself.
 */
#include "bake/cast/Skeleton.h"

#include "platform/base/DataError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt::bake {

namespace {

constexpr double DEGREE = std::numbers::pi / 180;
constexpr double LONGEST_BENT_CURVE = 2.5;

/// A knee that has less than about this far to bend stays nearly straight, instead of snapping.
constexpr double KNEE_STIFFNESS = 7;
// The share of a knee's bulge that shows sideways in the front and back views.
constexpr double KNEE_SPLAY = 0.1;

/// How much taller a shoe looks from the front or the back when it points straight down.
constexpr double SHOE_FORESHORTENING = 0.45;

/// How much of the knees' swing a hem follows, and how far from its middle it follows one knee alone.
constexpr double HEM_GIVE = 0.62;
constexpr double HEM_HALF_WIDTH = 18;

// Looks only at direct children, so bones whose joints are needed by name must be at the top level
// of the view.
const Piece* findBone(const Piece& piece, const std::string& bone)
{
    const auto found = std::ranges::find(piece.children, bone, &Piece::bone);
    return found == piece.children.end() ? nullptr : &*found;
}

bool isBone(const Piece& piece, std::string_view kind)
{
    return piece.bone == std::string(kind) + 'L' || piece.bone == std::string(kind) + 'R';
}

// Brings the pivot to the origin, applies the change there, and sets the pivot down at the
// destination. If both points are equal, the piece changes in place.
Matrix about(Point pivot, const Matrix& change, Point destination)
{
    return Matrix::translation(-pivot.x, -pivot.y).then(change).then(Matrix::translation(destination.x, destination.y));
}

Warp rigid(const Matrix& matrix)
{
    return [matrix](Point point) { return matrix.map(point); };
}

// A warp moves single points, so long curves are cut up first, or they would not follow the bend
// between their points.
Piece pliable(Piece piece)
{
    piece.shape = piece.shape.subdivided(LONGEST_BENT_CURVE);
    for (Piece& child : piece.children)
        child = pliable(std::move(child));
    return piece;
}

} // namespace

// Keeps references only, so the drawing, viewpoint and pose must outlive the skeleton.
Skeleton::Skeleton(const Piece& drawing, const Viewpoint& viewpoint, const Pose& pose)
    : _drawing(drawing)
    , _viewpoint(viewpoint)
    , _pose(pose)
{
}

Piece Skeleton::posed() const
{
    Piece result;
    for (const Piece& piece : _drawing.children) {
        // Only these pieces are bent; the others move rigidly and need no extra points.
        const bool bends = isBone(piece, "arm") || isBone(piece, "leg") || piece.bone == "skirt";
        result.children.push_back(posed(bends ? pliable(piece) : piece, rigid({})));
    }
    return result;
}

Piece Skeleton::posed(const Piece& piece, const Warp& parent) const
{
    const Warp warp = piece.bone.empty() ? parent : warpOf(piece, parent);
    // The chosen child takes the switch's place in the result but still moves with the switch's
    // bone.
    if (!piece.choice.empty())
        return posed(chosenChild(piece), warp);
    Piece result{.bone = piece.bone,
                 .joint = warp(piece.joint),
                 .shape = piece.shape.warped(warp),
                 .paint = piece.paint,
                 .finish = piece.finish};
    for (const Piece& child : piece.children)
        result.children.push_back(posed(child, warp));
    return result;
}

const Piece& Skeleton::chosenChild(const Piece& piece) const
{
    if (piece.children.empty())
        throw DataError("The switch " + piece.choice + " is empty");
    if (const auto choice = _pose.choices.find(piece.choice); choice != _pose.choices.end()) {
        for (const Piece& child : piece.children) {
            // The first match wins, so a child whose first case is "*" hides those after it.
            // Without a choice or a match, the first child is shown.
            if (std::ranges::count(child.cases, choice->second) > 0 || child.cases.front() == "*")
                return child;
        }
    }
    return piece.children.front();
}

Warp Skeleton::warpOf(const Piece& piece, const Warp& parent) const
{
    const char side = piece.bone.back();
    // The limb is worked out once and copied into the warp, not computed again for each point.
    if (isBone(piece, "arm") || isBone(piece, "leg"))
        return [limb = isBone(piece, "arm") ? arm(side) : leg(side)](Point point) { return limb.bend(point); };
    if (isBone(piece, "hand"))
        return rigid(hand(side));
    if (isBone(piece, "foot"))
        return rigid(foot(side));
    if (isBone(piece, "held")) {
        // A cup goes where the hand goes, but stays upright.
        const Point grip = hand(side).map(piece.joint) - piece.joint;
        // Only the grip's displacement is used, not the hand's turn: a joint that goes from (30,
        // -80) to (50, -100) moves the piece by (20, -20).
        return rigid(ownMove(piece.bone, piece.joint).then(Matrix::translation(grip.x, grip.y)));
    }
    if (piece.bone == "body")
        return rigid(body());
    if (piece.bone == "skirt")
        return skirt(piece);
    const Matrix own = ownMove(piece.bone, piece.joint);
    if (piece.bone == "head")
        return rigid(own.then(body()));
    // The own move comes first because its pivot is given in the drawing's coordinates.
    return [own, parent](Point point) { return parent(own.map(point)); };
}

Point Skeleton::joint(const std::string& bone) const
{
    const Piece* piece = findBone(_drawing, bone);
    if (!piece)
        throw DataError("The " + std::string(_viewpoint.name) + " view has no " + bone);
    return piece->joint;
}

Point Skeleton::outward(const std::string& bone) const
{
    return bone.ends_with('L') ? -_viewpoint.right : _viewpoint.right;
}

Point Skeleton::shift(const std::string& bone) const
{
    // "forward" and "out" follow the figure and depend on the view, while "x" and "up" follow the
    // picture. There y grows downwards, hence the minus. An "out" of 10 moves a left foot by (2.2,
    // -0.4) in the side view.
    return _viewpoint.forward * _pose.amount(bone, "forward") + outward(bone) * _pose.amount(bone, "out")
           + Point{_pose.amount(bone, "x"), -_pose.amount(bone, "up")};
}

double Skeleton::angle(const std::string& bone) const
{
    // Mirrored for the left, so that equal rolls on both sides look symmetrical.
    const double roll = _pose.amount(bone, "roll") * (bone.ends_with('L') ? -1 : 1);
    return (_pose.amount(bone, "pitch") * _viewpoint.pitch + roll * _viewpoint.roll + _pose.amount(bone, "turn"))
           * DEGREE;
}

Matrix Skeleton::ownMove(const std::string& bone, Point pivot) const
{
    const double size = 1 + _pose.amount(bone, "grow");
    const double stretch = 1 + _pose.amount(bone, "stretch");
    // Scaling before turning keeps the stretch along the piece's own height. A grow of 0.1 and a
    // stretch of 0.2 make it 1.1 times as wide and 1.32 times as high.
    const Matrix change = Matrix::scaling(size, size * stretch).then(Matrix::rotation(angle(bone)));
    return about(pivot, change, pivot + shift(bone));
}

Matrix Skeleton::body() const
{
    // Sitting brings everyone's hips to the floor, however long the legs, and "up" counts from there.
    const Point hips = joint("body");
    // With hips drawn at y -90, a full "sit" moves them down by 90 to the floor at 0.
    const Matrix move = ownMove("body", hips).then(Matrix::translation(0, -hips.y * _pose.amount("body", "sit")));

    // On whole pixels a face does not shimmer as it bobs, and it repeats exactly, which keeps the pages small.
    const Point moved = move.map(hips);
    return move.then(Matrix::translation(std::round(moved.x) - moved.x, std::round(moved.y) - moved.y));
}

Matrix Skeleton::foot(char side) const
{
    const std::string bone = std::string("foot") + side;
    const Point ankle = joint(bone);
    // The part of the pitch that this view cannot show as a turn. From the front, 90 degrees makes
    // the shoe 1.45 times as high; from the side nothing is left over.
    const double hiddenPitch = _pose.amount(bone, "pitch") * (1 - _viewpoint.pitch) * DEGREE;
    const Matrix foreshortening = Matrix::scaling(1, 1 + SHOE_FORESHORTENING * std::sin(hiddenPitch));
    return about(ankle, foreshortening, ankle).then(ownMove(bone, ankle));
}

Matrix Skeleton::hand(char side) const
{
    const std::string bone = std::string("hand") + side;
    const Limb limb = arm(side);
    // The drawn wrist lands on the arm's end, and the hand turns with the forearm. Of the hand's
    // own amounts only the angles count here.
    return about(joint(bone), Matrix::rotation(limb.endAngle() + angle(bone)), limb.end);
}

Limb Skeleton::arm(char side) const
{
    const std::string bone = std::string("arm") + side;
    const Point shoulder = joint(bone);
    const double length = joint(std::string("hand") + side).y - shoulder.y;
    const auto half = [&](double swing, double spread) {
        // Zero swing points straight down. At 90 degrees the half points along `forward`, which is
        // short in the front and back views, so the arm looks foreshortened.
        const Point swung = _viewpoint.forward * std::sin(swing * DEGREE) + Point{0, std::cos(swing * DEGREE)};
        return (swung * std::cos(spread * DEGREE) + outward(bone) * std::sin(spread * DEGREE)) * (length / 2);
    };
    const double swing = _pose.amount(bone, "swing");
    const double spread = _pose.amount(bone, "spread");
    const Point root = body().map(shoulder) + shift(bone);
    const Point elbow = root + half(swing, spread);
    // Bend and flare add to the upper half's angles. From the side, an arm 60 long with swing and
    // bend both 90 has its elbow 30 ahead of the shoulder and its wrist 30 above the elbow.
    const Point wrist = elbow + half(swing + _pose.amount(bone, "bend"), spread + _pose.amount(bone, "flare"));
    return {root, elbow, wrist, shoulder, length};
}

Limb Skeleton::leg(char side) const
{
    const std::string bone = std::string("leg") + side;
    const Point drawnHip = joint(bone);
    const Point drawnAnkle = joint(std::string("foot") + side);
    const double length = drawnAnkle.y - drawnHip.y;
    const Point hip = body().map(drawnHip);
    const Point ankle = foot(side).map(drawnAnkle);

    const Point reach = ankle - hip;
    // At least 1, because the knee's offset is divided by it even when hip and ankle meet.
    const double span = std::max(reach.length(), 1.0);
    // The squared height of a triangle with two sides of half the leg's length over the span.
    // Length 100 and span 80 give 900, a height of 30. A foot out of reach gives 0, a straight
    // leg.
    const double slack = std::max(length * length - span * span, 0.0) / 4;
    // Close to the true height when there is much slack, 29.2 for 30, but smaller near full
    // stretch, 2.9 for 5.
    const double bulge = slack / std::sqrt(slack + KNEE_STIFFNESS * KNEE_STIFFNESS);
    const double seen = _viewpoint.pitch + (1 - _viewpoint.pitch) * outward(bone).x * KNEE_SPLAY;
    // For a leg pointing down, the perpendicular points to positive x, which is forwards in the
    // side view. The leg's own shift moves just the knee, since hip and ankle are already fixed.
    const Point knee = hip + reach * 0.5 + Point{reach.y, -reach.x} * (bulge * seen / span) + shift(bone);
    return {hip, knee, ankle, drawnHip, length};
}

Warp Skeleton::skirt(const Piece& piece) const
{
    const Limb left = leg('L');
    const Limb right = leg('R');
    // Sideways travel per pixel of height, doubled because the knee is halfway down. A knee 20
    // ahead on a leg of 100 gives 0.248.
    const auto slope = [](const Limb& limb) { return HEM_GIVE * 2 * (limb.middle.x - limb.root.x) / limb.drawnLength; };
    // Sorted by position in the picture, not by leg, so the hem's two edges do not cross when the
    // legs pass each other.
    const double behind = std::min(slope(left), slope(right));
    const double ahead = std::max(slope(left), slope(right));
    const Point hips = joint("body");
    const Matrix carried = ownMove(piece.bone, piece.joint).then(body());
    return [=](Point point) {
        const double across = std::clamp((point.x - hips.x) / HEM_HALF_WIDTH, -1.0, 1.0);
        const double push = std::lerp(behind, ahead, (across + 1) / 2);
        // Nothing above the hips is pushed, so the waist stays in place.
        const double drop = std::max(point.y - hips.y, 0.0);
        // The hem also rises a little as it swings, as on an arc: a push of 0.248 at a drop of 40
        // moves a point 9.9 sideways and 1.2 up.
        return carried.map(point + Point{push, -push * push / 2} * drop);
    };
}

} // namespace vt::bake
