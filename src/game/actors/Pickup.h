#pragma once

#include "game/actors/Prop.h"
#include "platform/tween/TweenScope.h"

namespace vt {

/// An item that the heroine can carry. It bobs where it lies, and is hidden while she holds it and once it is used up.
class Pickup : public Prop {
public:
    /// How far its picture has bobbed up from where it rests, in pixels: none or less.
    static const Property<Pickup> BOB;

    explicit Pickup(const PickupData& data);

    void release() override;

    /// A brother who catches her takes this in place of punishing her.
    bool isDistraction() const { return _isDistraction; }

    /// Where it was last put down, in the maze's pixels.
    Point anchor3D() const { return _anchor3D; }
    /// Puts it there and starts the bobbing anew, out of step with the other pickups.
    void setAnchor3D(Point position);

    void stop() override { _bobbing.pause(); }
    void resume() override { _bobbing.resume(); }

protected:
    void buildInterface() override;

private:
    void setBob(double bob);

    bool _isDistraction;
    Point _anchor3D;
    /// Drawn by the pickup itself, from where it rests.
    Texture _texture;
    Point _restingTopLeft;
    double _bob = 0;
    TweenScope _tweens;
    AnimationHandle _bobbing;
};

using PickupList = std::vector<std::shared_ptr<Pickup>>;

} // namespace vt
