#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"
#include "platform/display/Color.h"
#include "platform/tween/Property.h"

#include <cstdint>

namespace vt {

class Painter;
class Sprite;
class Stage;

/// A hard-edged copy of a node's outline behind it. It falls the same way however the node is turned or scaled, and
/// adds nothing to the node's bounds.
struct DropShadow {
    double distance = 4;
    /// In degrees; 90 is straight down.
    double angle = 90;
    Color color = 0x000000;
    double alpha = 1;
};

/// Anything that has a place in a display tree.
class Node : public EventDispatcher {
public:
    /// Neither bubbles: each node of a tree that comes or goes hears its own, parents first. A leaving node still has
    /// its stage.
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};

    static const Property<Node> X;
    static const Property<Node> Y;
    static const Property<Node> ALPHA;
    static const Property<Node> AUTO_ALPHA;
    static const Property<Node> SCALE;
    static const Property<Node> SCALE_X;
    static const Property<Node> SCALE_Y;
    static const Property<Node> ROTATION;
    static const Property<Node> WIDTH;
    static const Property<Node> HEIGHT;
    /// These two do nothing to a node without a shadow.
    static const Property<Node> SHADOW_DISTANCE;
    static const Property<Node> SHADOW_ANGLE;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    /// How many nodes this thread has alive, in every tree and in none.
    static std::size_t liveCount();
    /// How many nodes of this thread have died so far, so that whoever keeps their addresses knows when to drop them.
    static std::uint64_t deaths();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    virtual double x() const { return _position.x; }
    virtual double y() const { return _position.y; }
    virtual void setX(double x) { _position.x = x; }
    virtual void setY(double y) { _position.y = y; }
    Point position() const { return {x(), y()}; }
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setPosition(double x, double y);

    /// Only what reaches Node's own setters stretches the drawing.
    virtual double scaleX() const { return _scaleX; }
    virtual double scaleY() const { return _scaleY; }
    virtual void setScaleX(double scale) { _scaleX = scale; }
    virtual void setScaleY(double scale) { _scaleY = scale; }

    /// The scale of both axes; the largest double while they differ.
    double scale() const;
    void setScale(double scale);

    /// In degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { _rotation = degrees; }

    /// The size of bounds(). Setting one scales the node to it.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    double alpha() const { return _alpha; }
    virtual void setAlpha(double alpha) { _alpha = alpha; }

    /// A hidden node is not drawn and takes no pointer, but still counts towards its parent's bounds.
    bool visible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }

    /// Alpha that also hides the node while it is 0.
    double autoAlpha() const { return _alpha; }
    void setAutoAlpha(double alpha);

    /// Applies on top of alpha().
    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform) { _colorTransform = transform; }

    const std::optional<DropShadow>& shadow() const { return framing().shadow; }
    void setShadow(const std::optional<DropShadow>& shadow);

    /// Outside this rectangle of its own coordinates the node shows nothing and takes no pointer.
    const std::optional<Rect>& clipRect() const { return framing().clipRect; }
    void setClipRect(const std::optional<Rect>& rect);

    /// A window on the node's content: it clips likewise, has its top-left corner at the node's position, and is the
    /// node's bounds.
    const std::optional<Rect>& scrollRect() const { return framing().scrollRect; }
    void setScrollRect(const std::optional<Rect>& rect);

    /// While off, the pointer passes through the node's own drawing. A sprite's child sprites decide for themselves.
    bool pointerEnabled() const { return _pointerEnabled; }
    void setPointerEnabled(bool enabled) { _pointerEnabled = enabled; }

    Sprite* parent() const { return _parent; }

    /// None unless the node is in the stage's tree or in that of the scene under it.
    virtual Stage* stage() const;

    /// False when it had no parent.
    bool removeFromParent();

    /// From the node's coordinates to its parent's.
    Matrix transform() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;

    /// The box around all that the node draws and holds: in its own coordinates, its parent's, and the stage's.
    Rect localBounds() const { return scrollRect() ? *scrollRect() : contentBounds(); }
    Rect bounds() const;
    Rect globalBounds() const;

    /// Draws the node into its parent's coordinates, with its transform, colours, clip and shadow.
    void paint(const Painter& parentPainter) const;

    /// Draws what the node shows, in its own coordinates.
    virtual void paintContent(const Painter& painter) const = 0;

protected:
    virtual Rect contentBounds() const = 0;
    virtual bool contentContains(Point point) const { return contentBounds().contains(point); }

    EventDispatcher* eventParent() const override;

private:
    friend class Sprite;

    Matrix globalTransform() const;

    /// A point of the parent in this node's coordinates; none where the node is hidden or clipped.
    std::optional<Point> exposedPoint(Point inParent) const;

    /// Tells the node, and then those below it, that have not heard yet.
    virtual void announce(bool isOnStage);

    /// The pointer's search asks this of every node it passes, which a cast would make dearer.
    virtual Sprite* asSprite() { return nullptr; }

    /// What few nodes have. It is kept apart, so that what every frame reads of every node lies close together.
    struct Framing {
        std::optional<DropShadow> shadow;
        std::optional<Rect> clipRect;
        std::optional<Rect> scrollRect;
    };

    const Framing& framing() const;
    /// Makes the framing when a part is first set.
    template <class Part>
    void setFraming(std::optional<Part> Framing::*part, const std::optional<Part>& value);

    // What drawing and the pointer's search read first, as they pass each node every frame.
    bool _visible = true;
    bool _pointerEnabled = true;
    bool _knowsItIsOnStage = false;
    Sprite* _parent = nullptr;
    std::unique_ptr<Framing> _framing;
    double _alpha = 1;
    Point _position;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    ColorTransform _colorTransform;
    std::string _name;
};

using NodePtr = std::shared_ptr<Node>;

} // namespace vt
