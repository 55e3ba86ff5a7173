/*
 * Gives a display node its geometry, visibility, painting and stage events, and leaves the content
 * itself to derived classes. Painting, bounds and the pointer's search all rest on transform(),
 * which maps the node's coordinates to its parent's, so a change there moves what is seen and what
 * is hit together. Painting goes down the tree with a painter copied for each node, while global
 * coordinates and the stage are found by climbing the parents. Shadow, clip and scroll rectangle
 * sit in a framing that is allocated on first use.
 */
#include "platform/display/Node.h"

#include "platform/display/Painter.h"
#include "platform/display/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vt {

namespace {

constexpr double SAME_SCALE_TOLERANCE = 0.001;

// Each thread counts its own nodes, so a node has to die on the thread that made it, or the counts
// of both go wrong.
thread_local std::size_t liveNodes = 0;
thread_local std::uint64_t nodeDeaths = 0;

template <auto getter, auto setter>
constexpr Property<Node> nodeProperty(std::string_view name)
{
    return {name, [](const Node& node) { return (node.*getter)(); },
            [](Node& node, double value) { (node.*setter)(value); }};
}

template <double DropShadow::*field>
constexpr Property<Node> shadowProperty(std::string_view name)
{
    // Without a shadow this reads the default one's value, such as 4 for the distance.
    return {name, [](const Node& node) { return node.shadow().value_or(DropShadow{}).*field; },
            [](Node& node, double value) {
                // This is a copy, so the changed field takes effect only once the whole shadow is
                // set again below.
                if (auto shadow = node.shadow()) {
                    (*shadow).*field = value;
                    node.setShadow(shadow);
                }
            }};
}

} // namespace

Node::Node()
{
    ++liveNodes;
}

Node::~Node()
{
    --liveNodes;
    ++nodeDeaths;
}

std::size_t Node::liveCount()
{
    return liveNodes;
}

std::uint64_t Node::deaths()
{
    return nodeDeaths;
}

const Property<Node> Node::X = nodeProperty<&Node::x, &Node::setX>("x");
const Property<Node> Node::Y = nodeProperty<&Node::y, &Node::setY>("y");
const Property<Node> Node::ALPHA = nodeProperty<&Node::alpha, &Node::setAlpha>("alpha");
const Property<Node> Node::AUTO_ALPHA = nodeProperty<&Node::autoAlpha, &Node::setAutoAlpha>("alpha");
const Property<Node> Node::SCALE = nodeProperty<&Node::scaleX, &Node::setScale>("scale");
const Property<Node> Node::SCALE_X = nodeProperty<&Node::scaleX, &Node::setScaleX>("scaleX");
const Property<Node> Node::SCALE_Y = nodeProperty<&Node::scaleY, &Node::setScaleY>("scaleY");
const Property<Node> Node::ROTATION = nodeProperty<&Node::rotation, &Node::setRotation>("rotation");
const Property<Node> Node::WIDTH = nodeProperty<&Node::width, &Node::setWidth>("width");
const Property<Node> Node::HEIGHT = nodeProperty<&Node::height, &Node::setHeight>("height");
const Property<Node> Node::SHADOW_DISTANCE = shadowProperty<&DropShadow::distance>("shadowDistance");
const Property<Node> Node::SHADOW_ANGLE = shadowProperty<&DropShadow::angle>("shadowAngle");

void Node::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

double Node::scale() const
{
    // Scales of 1 and 1.0005 count as the same and give 1; 1 and 1.002 give the largest double.
    return std::abs(scaleX() - scaleY()) < SAME_SCALE_TOLERANCE ? scaleX() : std::numeric_limits<double>::max();
}

void Node::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setWidth(double width)
{
    // Works from the unscaled width, so a node scaled to 0 can grow again. The sign is kept, so a
    // mirrored node stays mirrored: 100 on an unscaled 50 turns -1 into -2. Content without width
    // is left alone, as no scale could stretch it.
    if (const double unscaled = localBounds().width; unscaled > 0)
        _scaleX = std::copysign(width / unscaled, _scaleX);
}

void Node::setHeight(double height)
{
    if (const double unscaled = localBounds().height; unscaled > 0)
        _scaleY = std::copysign(height / unscaled, _scaleY);
}

void Node::setAutoAlpha(double alpha)
{
    setAlpha(alpha);
    // Reads back the alpha that was stored, as an overriding setAlpha may store another than it
    // was given.
    setVisible(_alpha > 0);
}

Stage* Node::stage() const
{
    return _parent ? _parent->stage() : nullptr;
}

bool Node::removeFromParent()
{
    if (!_parent)
        return false;
    // The qualified name calls Sprite's own version, whatever a class derived from it may
    // override.
    _parent->Sprite::detachChild(*this);
    return true;
}

void Node::setShadow(const std::optional<DropShadow>& shadow)
{
    setFraming(&Framing::shadow, shadow);
}

void Node::setClipRect(const std::optional<Rect>& rect)
{
    setFraming(&Framing::clipRect, rect);
}

void Node::setScrollRect(const std::optional<Rect>& rect)
{
    setFraming(&Framing::scrollRect, rect);
}

const Node::Framing& Node::framing() const
{
    // Shared by all nodes without a framing, so that the getters can return references without
    // allocating.
    static const Framing none;
    return _framing ? *_framing : none;
}

template <class Part>
void Node::setFraming(std::optional<Part> Framing::*part, const std::optional<Part>& value)
{
    // Clearing a part that was never set allocates nothing. Once made, a framing stays, even with
    // all its parts cleared.
    if (!_framing && !value)
        return;
    if (!_framing)
        _framing = std::make_unique<Framing>();
    (*_framing).*part = value;
}

Matrix Node::transform() const
{
    // The order is scroll, scale, rotate, place. With a scroll rectangle at x 10, scale 2 and
    // position 100, the content's x 15 becomes 5, then 10, then 110, while the window's own corner
    // lands exactly on the position.
    Matrix matrix = Matrix::scaling(_scaleX, _scaleY);
    if (const auto& scrollRect = framing().scrollRect)
        matrix = Matrix::translation(-scrollRect->x, -scrollRect->y).then(matrix);
    if (_rotation != 0)
        matrix = matrix.then(Matrix::rotation(_rotation * std::numbers::pi / 180));
    matrix.tx += _position.x;
    matrix.ty += _position.y;
    return matrix;
}

Matrix Node::globalTransform() const
{
    return _parent ? transform().then(_parent->globalTransform()) : transform();
}

Point Node::localToGlobal(Point point) const
{
    return globalTransform().map(point);
}

Point Node::globalToLocal(Point point) const
{
    const auto inverse = globalTransform().inverted();
    // A node or ancestor scaled to 0 has no inverse, and every point then becomes the origin.
    return inverse ? inverse->map(point) : Point{};
}

Rect Node::bounds() const
{
    const Rect local = localBounds();
    Rect mapped = transform().map(local);

    // Layouts cut sizes to whole numbers, so a size must not pick up the rounding errors of the position.
    if (_rotation == 0) {
        // A mirrored node has a negative scale, but its size stays positive.
        mapped.width = local.width * std::abs(_scaleX);
        mapped.height = local.height * std::abs(_scaleY);
    }
    return mapped;
}

Rect Node::globalBounds() const
{
    return globalTransform().map(localBounds());
}

void Node::paint(const Painter& parentPainter) const
{
    ColorTransform color = _colorTransform;
    // An alpha above 1 counts as 1 here; only the colour transform can raise it further. The test
    // below is written so that a NaN alpha is skipped too.
    color.alpha *= std::min(_alpha, 1.0);
    if (!_visible || !(color.alpha > 0))
        return;

    parentPainter.noteDrawing(*this);
    // Every node of the tree comes through here each frame, so the painter is copied once and changed in place.
    Painter painter = parentPainter;
    // Has to come before the clips, whose rectangles are in the node's own coordinates and are
    // mapped through the painter's transform.
    painter.transform(transform());
    painter.tint(color);
    if (_framing) {
        if (_framing->clipRect)
            painter.clip(*_framing->clipRect);
        if (_framing->scrollRect)
            painter.clip(*_framing->scrollRect);
        // Painted first, so that the node covers it. The shadow's offset does not move the clips
        // set above, which cut it at the same edges as the node.
        if (_framing->shadow)
            paintContent(painter.shadowed(*_framing->shadow));
    }
    paintContent(painter);
}

EventDispatcher* Node::eventParent() const
{
    return _parent;
}

std::optional<Point> Node::exposedPoint(Point inParent) const
{
    // A node scaled to 0 cannot be inverted, so it takes no pointer, just like a hidden one.
    const auto inverse = _visible ? transform().inverted() : std::nullopt;
    if (!inverse)
        return std::nullopt;

    const Point point = inverse->map(inParent);
    // The names bind in the order in which Framing declares its members, so the two must change
    // together.
    const auto& [shadow, clipRect, scrollRect] = framing();
    if ((clipRect && !clipRect->contains(point)) || (scrollRect && !scrollRect->contains(point)))
        return std::nullopt;
    return point;
}

void Node::announce(bool isOnStage)
{
    // A listener higher up may have taken the tree off the stage again.
    if (_knowsItIsOnStage == isOnStage || (isOnStage && !stage()))
        return;
    // Set before the dispatch, so that a listener that causes another announcement is compared
    // with the new state, and a repeated one stays silent.
    _knowsItIsOnStage = isOnStage;
    dispatch(Event(isOnStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE));
}

} // namespace vt
