/*
 * Keeps the child list and each child's parent pointer in step: link() and unlink() change the two
 * together, and insertChild() and detachChild() add the announcements of the stage. Listeners may
 * change the tree in the middle of these, so nodes are held and parents are checked again.
 * Painting takes the list from the front and the pointer search from the back, so what is drawn
 * last is hit first.
 */
#include "platform/display/Sprite.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace vt {

namespace {

template <class List>
auto findNode(List& nodes, const Node& node)
{
    return std::find_if(nodes.begin(), nodes.end(), [&node](const NodePtr& held) { return held.get() == &node; });
}

} // namespace

Sprite::~Sprite()
{
    // Others may still hold a child, and its plain parent pointer would dangle.
    for (const NodePtr& child : _children)
        child->_parent = nullptr;
}

void Sprite::insertChild(const NodePtr& child, int index)
{
    // The argument may be an element of a list that is about to change.
    const NodePtr held = child; // NOLINT(performance-unnecessary-copy-initialization)
    if (!held)
        throw std::logic_error("there is no child to add");
    // Runs before anything changes, so a throw leaves the tree as it was. The walk starts at this
    // sprite, which also refuses itself.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == held.get())
            throw std::logic_error("a sprite cannot hold itself");
    }

    if (held->_parent != this)
        held->removeFromParent();
    link(held, index);
    announceArrival(*held);
}

void Sprite::detachChild(Node& child)
{
    if (child._parent != this)
        return;

    // Keeps this sprite alive should a listener drop the last reference to it; it is merely empty
    // if no shared pointer owns the sprite.
    const auto self = weak_from_this().lock();
    Runtime::current().retire(shared(child));
    // Told while still linked, so listeners can still find the parent.
    if (stage())
        child.announce(false);
    // A listener may have removed or moved the child already, and unlink() must find it in the
    // list.
    if (child._parent == this)
        unlink(child);
}

void Sprite::setChildIndex(const Node& child, int index)
{
    // A copy, as link() erases the list's own element before it inserts.
    if (const auto found = findNode(_children, child); found != _children.end())
        link(NodePtr(*found), index);
}

void Sprite::link(const NodePtr& child, int index)
{
    // Unlinking comes first, so the index counts without the child: moving A in A, B, C to 2 gives
    // B, C, A.
    if (child->_parent)
        child->_parent->unlink(*child);
    _children.insert(_children.begin() + std::clamp(index, 0, static_cast<int>(_children.size())), child);
    child->_parent = this;
}

void Sprite::unlink(Node& child)
{
    child._parent = nullptr;
    _children.erase(findNode(_children, child));
}

void Sprite::announceArrival(Node& child)
{
    if (child.stage())
        child.announce(true);
}

void Sprite::announce(bool isOnStage)
{
    Node::announce(isOnStage);
    // A copy, since listeners may change the list. A child that has left meanwhile is passed over.
    for (const NodePtr& child : std::vector(_children)) {
        if (child->_parent == this)
            child->announce(isOnStage);
    }
}

void Sprite::removeChild(const NodePtr& child)
{
    if (child)
        detachChild(*child);
}

NodePtr Sprite::removeChildAt(int index)
{
    NodePtr child = getChildAt(index);
    removeChild(child);
    return child;
}

std::vector<NodePtr> Sprite::removeAllChildren()
{
    std::vector<NodePtr> removed = children();
    for (const NodePtr& child : removed)
        detachChild(*child);
    return removed;
}

NodePtr Sprite::getChildAt(int index) const
{
    return index >= 0 && index < numChildren() ? children()[index] : nullptr;
}

NodePtr Sprite::getChildByName(std::string_view name) const
{
    for (const NodePtr& child : children()) {
        if (child->name() == name)
            return child;
    }
    return nullptr;
}

int Sprite::getChildIndex(const Node& child) const
{
    const auto& list = children();
    const auto found = findNode(list, child);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool Sprite::contains(const Node& node) const
{
    // Goes by children(), which a subclass may override, so each ancestor is looked up there
    // instead of being compared with this sprite.
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->_parent) {
        if (getChildIndex(*ancestor) >= 0)
            return true;
    }
    return &node == this;
}

void Sprite::startDrag(const Rect& limits)
{
    Stage::instance().pointer().startDrag(*this, limits);
}

void Sprite::stopDrag()
{
    Stage::instance().pointer().stopDrag(*this);
}

Sprite* Sprite::pointerTargetAt(Point point)
{
    // contentContains() covers the whole tree here, while the end of this method asks only the
    // sprite's own drawing, the children having been asked.
    if (!_pointerChildren)
        return _pointerEnabled && contentContains(point) ? this : nullptr;

    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        Sprite* const sprite = (*child)->asSprite();
        // A drawing that takes no pointer needs no point of its own.
        if (!sprite && !(_pointerEnabled && (*child)->_pointerEnabled))
            continue;
        const auto local = (*child)->exposedPoint(point);
        if (!local)
            continue;
        if (sprite) {
            // Finding none here lets the search go on to the siblings below.
            if (Sprite* target = sprite->pointerTargetAt(*local))
                return target;
        } else if ((*child)->contentContains(*local)) {
            return this;
        }
    }
    return _pointerEnabled && Shape::contentContains(point) ? this : nullptr;
}

void Sprite::paintContent(const Painter& painter) const
{
    Shape::paintContent(painter);
    for (const NodePtr& child : _children)
        child->paint(painter);
}

Rect Sprite::contentBounds() const
{
    Rect bounds = Shape::contentBounds();
    for (const NodePtr& child : _children)
        bounds = bounds.united(child->bounds());
    return bounds;
}

bool Sprite::contentContains(Point point) const
{
    const auto childContains = [point](const NodePtr& child) {
        const auto local = child->exposedPoint(point);
        return local && child->contentContains(*local);
    };
    return Shape::contentContains(point) || std::any_of(_children.begin(), _children.end(), childContains);
}

} // namespace vt
