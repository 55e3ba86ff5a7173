/*
 * Gives stage scripts their lookups, their timelines and hooks that do nothing unless overridden.
 * Timelines made here are also listed, so that a pause can hold them all and a later one can
 * resume them. Directions for an actor pass through the mediator, which makes it a mover before
 * its timeline is written.
 */
#include "game/script/StageLogic.h"

#include "platform/base/DataError.h"

#include <algorithm>

namespace vt {

namespace {

// Searches from the back, so among actors that share a linkage the last one wins. The pointer
// returned does not own the actor.
template <class Actor>
Actor* lastWithLinkage(const std::vector<std::shared_ptr<Actor>>& actors, std::string_view linkage)
{
    const auto found =
        std::find_if(actors.rbegin(), actors.rend(), [&](const auto& actor) { return actor->linkage() == linkage; });
    return found == actors.rend() ? nullptr : found->get();
}

} // namespace

// The lists are held by reference and must outlive the script.
StageLogic::StageLogic(const PickupList& pickups, const PropList& props)
    : _pickups(pickups)
    , _props(props)
{
}

std::shared_ptr<StageLogic> StageLogic::create(std::string_view name, const PickupList& pickups, const PropList& props)
{
    auto script =
        ClassRegistry::instance().create<StageLogic, const PickupList&, const PropList&>(name, pickups, props);
    if (!script)
        throw DataError("there is no script " + std::string(name));
    return script;
}

void StageLogic::construct()
{
    // Made after the constructor, so a constructor cannot use direct() or refreshBounds(), which
    // need it.
    _mediator = make<StageLogicMediator>(*this);
}

void StageLogic::release()
{
    // Timed calls may use the mediator, so both scopes are cancelled before it is released.
    _registered.release();
    _loose.release();
    _mediator->release();
}

void StageLogic::handleInteraction(int, int) { }

void StageLogic::handleProximity(const std::string&, const Pickup*, std::optional<Point>) { }

void StageLogic::handleProjectileCollision(PatrollingProp&, ProjectileProp&) { }

void StageLogic::handlePickup(int) { }

void StageLogic::activateTutorial()
{
    tutorialStep = 0;
    _tutorialActive = true;
}

void StageLogic::pauseLogic()
{
    // The flag also catches timelines that are made during the pause, which this loop cannot
    // reach.
    _isPaused = true;
    for (const AnimationHandle& timeline : _activeTimelines)
        timeline.pause();
}

void StageLogic::unpauseLogic()
{
    _isPaused = false;
    for (const AnimationHandle& timeline : _activeTimelines)
        timeline.resume();
}

Timeline StageLogic::timeline()
{
    // Finished timelines are dropped on each new request, which keeps the list from growing
    // throughout the stage.
    std::erase_if(_activeTimelines, [](const AnimationHandle& earlier) { return !earlier.isActive(); });
    Timeline timeline = _registered.timeline();
    _activeTimelines.push_back(timeline);
    // A loose call may start a walk during a pause.
    if (_isPaused)
        _activeTimelines.back().pause();
    return timeline;
}

Direction StageLogic::direct(Prop& actor, const Timeline& timeline)
{
    // Happens at once, even if the first direction is placed later on the timeline. Only settle()
    // takes the actor off again.
    _mediator->addMover(actor);
    return {actor, timeline, *_mediator, _props};
}

Prop* StageLogic::getPropByLinkage(std::string_view linkage) const
{
    return lastWithLinkage(_props, linkage);
}

Pickup* StageLogic::getPickupByLinkage(std::string_view linkage) const
{
    return lastWithLinkage(_pickups, linkage);
}

Prop* StageLogic::getPropByInteractionId(std::string_view id) const
{
    const std::vector<Prop*> matches = getPropListByInteractionId(id);
    // The list runs backwards, so its front is the last match in level order.
    return matches.empty() ? nullptr : matches.front();
}

std::vector<Prop*> StageLogic::getPropListByInteractionId(std::string_view id) const
{
    std::vector<Prop*> matches;
    // Each match goes in at the front: props 2 and 5 come out as 5, 2.
    for (const auto& prop : _props) {
        if (prop->interactionId() == id)
            matches.insert(matches.begin(), prop.get());
    }
    return matches;
}

Prop& StageLogic::propAt(int index) const
{
    // A negative index turns into a huge one in the cast, so at() throws std::out_of_range for it
    // too.
    return *_props.at(static_cast<std::size_t>(index));
}

Pickup* StageLogic::pickupAt(int index) const
{
    // The empty hand is sorted out first, since -1 would make at() throw.
    return index == NO_PICKUP ? nullptr : _pickups.at(static_cast<std::size_t>(index)).get();
}

void StageLogic::throwMissingProp(std::string_view name)
{
    throw DataError("the level has no prop " + std::string(name) + " of the kind that its script needs");
}

} // namespace vt
