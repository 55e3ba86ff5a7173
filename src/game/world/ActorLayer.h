#pragma once

#include "game/actors/PatrollingProp.h"
#include "game/actors/Pickup.h"

namespace vt {

class Projection;

/// Everybody and everything that stands in the maze, drawn from back to front. Only the movers are placed and sorted
/// again every frame.
class ActorLayer : public VTGameUI {
public:
    void release() override;

    /// These throw DataError, naming the actor, for one that cannot be drawn.
    void addPickups(const LevelData& level, const Projection& projection);
    /// Also sorts the whole layer.
    void addProps(const LevelData& level, const Projection& projection);

    /// Releases the props and pickups. Whatever else was added stays.
    void clear();

    /// In the order of the level data.
    const PickupList& pickups() const { return _pickups; }
    const PropList& props() const { return _props; }

    /// The props and pickups that move, oldest first.
    const PropList& movers() const { return _movers; }
    bool isMover(const Prop& prop) const;
    void addMover(Prop& prop);
    void removeMover(const Prop& prop);

    /// Moves a child past its neighbours to where its screen y belongs.
    void restack(Node& mover);

    void pause();
    void resume();

private:
    void sortByDepth(const std::vector<const Node*>& followers);

    PickupList _pickups;
    PropList _props;
    PropList _movers;
};

} // namespace vt
