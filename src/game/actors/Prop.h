#pragma once

#include "game/VTGameUI.h"
#include "game/level/LevelData.h"
#include "platform/tween/Property.h"

namespace vt {

class PatrollingProp;
class ProjectileProp;
class Projection;

/// Something that stands in a stage: furniture, a hazard, an invisible trigger. It knows where it stands on the floor
/// plan, what it blocks and how it is approached; the world redraws it from its anchor while it is a mover.
class Prop : public VTGameUI {
public:
    static const Property<Prop> ANCHOR_X;
    static const Property<Prop> ANCHOR_Y;

    /// Where things wait out of sight, in level units and in pixels alike.
    static constexpr double PARKING_X = -1000;

    /// Building it throws DataError when the atlas has no picture of it.
    explicit Prop(PropData data);

    const std::string& linkage() const { return _data.linkage; }
    const std::string& displayName() const { return _data.kind.displayName; }

    /// The middle of its front foot line, in whole level units: every assignment drops the fraction.
    Point anchor() const { return _anchor; }
    int anchorX() const;
    int anchorY() const;
    void setAnchorX(double x);
    void setAnchorY(double y);
    void moveAnchor(Point anchor);
    /// Where the level puts it.
    Point startingAnchor() const { return _data.anchor; }

    /// Puts the drawing where the anchor is, at the size for that depth. It keeps its facing.
    virtual void project(const Projection& projection);

    Trigger interactionTrigger() const { return _data.trigger; }
    const std::string& interactionId() const { return _data.interactionId; }
    const std::optional<Rect>& triggerArea() const { return _data.triggerArea; }
    const std::string& generalUses() const { return _data.generalUses; }
    bool singlePurpose() const { return _data.singlePurpose; }
    bool assumeDirect() const { return _data.assumeDirect; }
    void removeTrigger() { _data.trigger = Trigger::None; }

    /// Relative to the anchor.
    const std::optional<Rect>& blockingRect() const { return _data.kind.blockingRect; }
    /// Takes effect when the bounds are next refreshed.
    void unblock(bool removeTrigger = true);

    /// Its cell on the courtroom's grid, now and at the start.
    int gridX() const { return originalGridX() + _gridStepsX; }
    int gridY() const { return originalGridY() + _gridStepsY; }
    int originalGridX() const;
    int originalGridY() const;
    void moveGridPosition(int dx, int dy);
    /// How many cells it may be nudged left, right, up and down; empty when not at all.
    const std::vector<int>& movableDirections() const { return _data.movable; }

    /// Holds, and lets go on, whatever it does by itself.
    virtual void stop() { }
    virtual void resume() { }

    /// The movers are sorted out every frame, which a cast would make dearer.
    virtual PatrollingProp* asPatrol() { return nullptr; }
    virtual ProjectileProp* asProjectile() { return nullptr; }

protected:
    void buildInterface() override;

    const PropData& data() const { return _data; }

    /// By how much the latest assignment to each coordinate moved the anchor.
    Point lastStep() const { return _lastStep; }

private:
    PropData _data;
    Point _anchor;
    Point _lastStep;
    int _gridStepsX = 0;
    int _gridStepsY = 0;
};

using PropList = std::vector<std::shared_ptr<Prop>>;

} // namespace vt
