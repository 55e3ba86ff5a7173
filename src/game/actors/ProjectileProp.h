#pragma once

#include "game/actors/Prop.h"

namespace vt {

/// Something that flies at a brother or lies in wait for him. It has no range and meets no wall.
class ProjectileProp : public Prop {
public:
    using Prop::Prop;

    /// Level units a frame; none for a trap.
    Point speed() const { return _speed; }

    /// Shows it, whatever was fading it, and sets its speed.
    void launch(Point speed);

    /// One frame of flight.
    void update() { moveAnchor(anchor() + _speed); }

    /// Takes it out of sight until its next launch.
    void vanish();

    void project(const Projection& projection) override;
    ProjectileProp* asProjectile() override { return this; }

private:
    Point _speed;
};

} // namespace vt
