#pragma once

#include "platform/display/Sprite.h"
#include "platform/host/Input.h"

namespace vt {

/// Turns the window's pointer input into the pointer events of a tree, and moves the sprite that is being dragged.
class PointerTracker {
public:
    explicit PointerTracker(Sprite& root);

    void handle(const PointerInput& input);

    /// Sends the events of leaving and entering if something else lies under the pointer now.
    void updateHover();

    Point position() const { return _position; }
    bool wantsHandCursor() const;

    void startDrag(Sprite& sprite, const Rect& limits);
    void stopDrag(const Sprite& sprite);

private:
    /// A target and its ancestors, the target first.
    using Path = std::vector<std::weak_ptr<Sprite>>;

    struct Drag {
        std::weak_ptr<Sprite> sprite;
        Point grip;
        Rect limits;
    };

    Sprite* targetSprite() const;
    std::shared_ptr<Sprite> target() const;
    /// Whether the path up from the target is the one hovered already.
    bool isHovered(const Sprite* target) const;
    void press();
    void release();
    void moveDragged() const;
    void send(const std::weak_ptr<Sprite>& receiver, EventType<PointerEvent> type, bool bubbles = true) const;

    Sprite& _root;
    Point _position;
    bool _isPresent = false;
    bool _isDown = false;
    Path _hovered;
    /// The same path by address, to be compared without locking.
    std::vector<const Sprite*> _hoveredSprites;
    std::weak_ptr<Sprite> _pressed;
    Drag _drag;
};

} // namespace vt
