/*
 * Builds the props and pickups of a stage, keeps them in lists beside the child list, and keeps
 * the child list sorted by screen y. The list order is the level's order, and other classes hold
 * indices into it, so only the child order may change during play. addProps() sorts the whole
 * layer once. After that restack() moves single children, which relies on the rest being in order
 * already.
 */
#include "game/world/ActorLayer.h"

#include "game/actors/ProjectileProp.h"
#include "game/level/Projection.h"
#include "platform/base/Numbers.h"

#include <algorithm>

namespace vt {

namespace {

// The order of the tests matters: a patrol whose kind is also animated or a projectile still
// becomes a PatrollingProp.
std::shared_ptr<Prop> makeProp(const PropData& data)
{
    if (data.isPatrol())
        return make<PatrollingProp>(data);
    if (data.kind.isProjectile)
        return make<ProjectileProp>(data);
    if (data.kind.isAnimated())
        return make<AnimatedProp>(data);
    return make<Prop>(data);
}

} // namespace

void ActorLayer::release()
{
    // The lists are let go before the node itself is released.
    clear();
    VTGameUI::release();
}

void ActorLayer::addPickups(const LevelData& level, const Projection& projection)
{
    for (const PickupData& data : level.pickups) {
        const auto pickup = make<Pickup>(data);
        pickup->setAnchor3D(projection.position2Dto3D(data.anchor));
        addChild(pickup);
        _pickups.push_back(pickup);
    }
}

// Each prop is projected before it is added, since the closing sort compares screen y. Rounding
// puts it on whole coordinates; a mover loses that again when it is next projected.
void ActorLayer::addProps(const LevelData& level, const Projection& projection)
{
    std::vector<const Node*> followers;
    int previousGroup = 0;
    for (const PropData& data : level.props) {
        const auto prop = makeProp(data);
        prop->setVisible(data.isVisible);
        prop->setScaleX(data.isFlipped ? -1 : 1);
        prop->project(projection);
        prop->setX(roundToInt(prop->x()));
        prop->setY(roundToInt(prop->y()));
        addChild(prop);
        _props.push_back(prop);

        if (data.isPatrol())
            addMover(*prop);
        // A prop follows when it has the same group as the one just before it. Depths 3, 3, 5, 3
        // give one follower, the second prop; the last starts a new run.
        if (data.groupDepth != PropData::NO_GROUP && data.groupDepth == previousGroup)
            followers.push_back(prop.get());
        previousGroup = data.groupDepth;
    }
    sortByDepth(followers);
}

void ActorLayer::sortByDepth(const std::vector<const Node*>& followers)
{
    auto actors = children();
    // The others take the indices from 0 up, so the followers end up after them in the child list,
    // in the order they already had.
    std::erase_if(actors,
                  [&](const auto& child) { return std::count(followers.begin(), followers.end(), child.get()) > 0; });
    // Actors at the same y keep the order in which they were added.
    std::stable_sort(actors.begin(), actors.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    int index = 0;
    for (const NodePtr& actor : actors)
        setChildIndex(*actor, index++);
}

void ActorLayer::clear()
{
    _movers.clear();
    // The member list is emptied before the loop, so a release that leads back here finds nothing
    // to release twice.
    for (const auto& pickup : std::exchange(_pickups, {}))
        pickup->release();
    for (const auto& prop : std::exchange(_props, {}))
        prop->release();
}

bool ActorLayer::isMover(const Prop& prop) const
{
    return std::any_of(_movers.begin(), _movers.end(), [&](const auto& mover) { return mover.get() == &prop; });
}

void ActorLayer::addMover(Prop& prop)
{
    // A prop listed twice would be updated twice in each pass of Movers.
    if (!isMover(prop))
        _movers.push_back(shared(prop));
}

void ActorLayer::removeMover(const Prop& prop)
{
    std::erase_if(_movers, [&](const auto& mover) { return mover.get() == &prop; });
}

// With y values 10, 20 and 15, the last child walks back past 20 and stops at 10, ending at index
// 1. Hidden neighbours are stepped over whatever their y. An equal y stops the walk, so two actors
// level with each other do not keep swapping.
void ActorLayer::restack(Node& mover)
{
    const auto& order = children();
    const int start = getChildIndex(mover);
    int index = start;
    while (index > 0 && (!order[index - 1]->visible() || order[index - 1]->y() > mover.y()))
        --index;
    if (index == start) {
        while (index + 1 < numChildren() && (!order[index + 1]->visible() || order[index + 1]->y() < mover.y()))
            ++index;
    }
    if (index != start)
        setChildIndex(mover, index);
}

// Only listed actors are stopped. The heroine is a child of this layer but in neither list, so the
// world stops her itself.
void ActorLayer::pause()
{
    for (const auto& pickup : _pickups)
        pickup->stop();
    for (const auto& prop : _props)
        prop->stop();
}

void ActorLayer::resume()
{
    for (const auto& pickup : _pickups)
        pickup->resume();
    for (const auto& prop : _props)
        prop->resume();
}

} // namespace vt
