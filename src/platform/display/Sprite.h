#pragma once

#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"

namespace vt {

/// A node that owns children, which it shows above its own drawing, and that is a target of pointer events.
///
/// Every child operation is built on the four virtual ones, so a subclass that hands its children on to another sprite
/// overrides only those. Drawing, bounds and the pointer always go by the sprite's own list.
class Sprite : public Shape {
public:
    ~Sprite() override;

    /// Bottom first.
    virtual const std::vector<NodePtr>& children() const { return _children; }

    /// Takes the child from the parent it had. An index beyond the list means its nearest end.
    virtual void insertChild(const NodePtr& child, int index);

    /// Does nothing for a node that is not a child. The child lives at least until the tick ends.
    virtual void detachChild(Node& child);

    /// Does nothing for a node that is not a child.
    virtual void setChildIndex(const Node& child, int index);

    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child)
    {
        return addChildAt(std::move(child), numChildren());
    }

    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index)
    {
        insertChild(child, index);
        return child;
    }

    /// Does nothing for none.
    void removeChild(const NodePtr& child);
    NodePtr removeChildAt(int index);
    std::vector<NodePtr> removeAllChildren();

    int numChildren() const { return static_cast<int>(children().size()); }

    /// None, or -1, where there is no such child.
    NodePtr getChildAt(int index) const;
    NodePtr getChildByName(std::string_view name) const;
    int getChildIndex(const Node& child) const;

    /// True for the sprite itself, its children, and all below them.
    bool contains(const Node& node) const;

    void bringChildToFront(const Node& child) { setChildIndex(child, numChildren() - 1); }
    void sendChildToBack(const Node& child) { setChildIndex(child, 0); }

    /// While off, the pointer anywhere in the sprite's tree counts as being on the sprite itself.
    bool pointerChildren() const { return _pointerChildren; }
    void setPointerChildren(bool enabled) { _pointerChildren = enabled; }

    bool handCursor() const { return _handCursor; }
    void setHandCursor(bool shown) { _handCursor = shown; }

    /// Makes the sprite follow the pointer from where it stands, its position held inside `limits`. It moves before
    /// listeners hear of the pointer's move. One sprite is dragged at a time.
    void startDrag(const Rect& limits);
    void stopDrag();

    /// The topmost sprite of this tree that takes the pointer at a point of this sprite's coordinates, or none.
    Sprite* pointerTargetAt(Point point);

    void paintContent(const Painter& painter) const override;

protected:
    Rect contentBounds() const override;
    bool contentContains(Point point) const override;

    /// The two halves of insertChild(): joining the list, and hearing of the stage.
    void link(const NodePtr& child, int index);
    static void announceArrival(Node& child);

    void announce(bool isOnStage) override;

private:
    Sprite* asSprite() override { return this; }
    void unlink(Node& child);

    std::vector<NodePtr> _children;
    bool _pointerChildren = true;
    bool _handCursor = false;
};

} // namespace vt
